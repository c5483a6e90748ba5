/*
 * Takes a scene through each frame: advance steps the running scene and then puts a pending one in
 * its place, and draw presents the result only if it differs from the last picture. Two draw lists
 * trade roles, so what was last presented stays at hand for that comparison.
 */
#include "engine/SceneRunner.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void SceneRunner::showFrameStatistics(bool shown)
{
    statistics_ = shown ? std::optional(Statistics{}) : std::nullopt;
    if (view_ && !shown)
        view_->showStatistics({});
}

void SceneRunner::restartLoop()
{
    loopStopped_ = false;
    justRestarted_ = true;
}

void SceneRunner::touch(TouchPhase phase, Touches touches)
{
    if (running_)
        running_->layer().deliver(phase, touches);
}

void SceneRunner::advance(Seconds elapsed)
{
    if (loopStopped_)
        return;
    // The exchange also clears the flag, so only one frame after a restart counts as zero time.
    if (std::exchange(justRestarted_, false))
        elapsed = {};
    countFrame(elapsed);

    // After a stall of 2 s the scene moves on by 0.25 s, though the statistics have counted the
    // full 2 s.
    if (running_)
        running_->advance(std::min(elapsed, longestFrame));

    // The assignment destroys the old scene, so it has to wait until that scene's advance has
    // returned.
    if (pending_) {
        running_ = std::move(pending_);
        if (observer_)
            observer_->sceneEntered(running_->layer());
    }
}

void SceneRunner::draw()
{
    if (loopStopped_ || !view_)
        return;
    if (picture() == shown_ && !view_->needsRedraw())
        return;
    // The comparison has just filled picture_, so the swap makes it the shown one without drawing
    // the scene twice.
    std::swap(picture_, shown_);
    // Lets go of the last picture's textures before the new ones are uploaded.
    picture_.reset(windowSize());
    view_->present(shown_);
}

const DrawList& SceneRunner::picture()
{
    picture_.reset(windowSize());
    if (running_)
        running_->draw(picture_);
    return picture_;
}

void SceneRunner::countFrame(Seconds elapsed)
{
    if (!statistics_ || !view_)
        return;
    ++statistics_->frames;
    statistics_->time += elapsed;
    if (statistics_->time < Seconds{1})
        return;

    // The rate is an average over at least a second: 45 frames in 1.5 s give 30.
    const long rate = std::lround(statistics_->frames / statistics_->time.count());
    view_->showStatistics(std::to_string(rate) + " frames/s, " + std::to_string(shown_.quads().size()) + " quads");
    statistics_ = Statistics{};
}

} // namespace engine
