#pragma once

#include "engine/Display.h"
#include "engine/Observer.h"
#include "engine/Scene.h"

namespace engine {

/// Runs one scene at a time in one view. The platform's loop calls `touch`, `advance` and `draw`.
class SceneRunner {
public:
    /// A stall longer than this is not held against the player's clock.
    static constexpr Seconds longestFrame{0.25};

    SceneRunner(Display& display, Observer* observer) : display_(display), observer_(observer) {}

    /// Holds for a view that is opened afterwards.
    void setSurfaceAttributes(const SurfaceAttributes& surface) { surface_ = surface; }
    void openView(const std::string& title) { view_ = &display_.openView(title, surface_); }
    [[nodiscard]] View* view() const { return view_; }
    [[nodiscard]] Size windowSize() const { return view_ ? view_->size() : Size{}; }
    [[nodiscard]] Vec2 toWindowPoint(const Touch& touch) const { return view_->toWindowPoint(touch.location); }

    [[nodiscard]] Seconds frameInterval() const { return frameInterval_; }
    void setFrameInterval(Seconds interval) { frameInterval_ = interval; }
    void showFrameStatistics(bool shown);

    /// Runs the scene, as the first or in place of the running one, from the next switch point: after a frame's
    /// actions and schedules, before its drawing. A later request drops an earlier one unseen.
    void switchTo(std::unique_ptr<Scene> scene) { pending_ = std::move(scene); }
    [[nodiscard]] bool isSwitchPending() const { return pending_ != nullptr; }
    [[nodiscard]] Scene* runningScene() const { return running_.get(); }

    void stopLoop() { loopStopped_ = true; }
    /// The first frame after this advances no time.
    void restartLoop();
    [[nodiscard]] bool isLoopStopped() const { return loopStopped_; }
    void end() { ended_ = true; }
    [[nodiscard]] bool hasEnded() const { return ended_; }

    void touch(TouchPhase phase, Touches touches);
    /// A frame up to and including its switch point.
    void advance(Seconds elapsed);
    /// The rest of the frame. A picture that has not changed is not drawn again.
    void draw();
    /// The running scene as it looks now.
    [[nodiscard]] const DrawList& picture();

private:
    struct Statistics {
        Seconds time{};
        int frames = 0;
    };

    void countFrame(Seconds elapsed);

    Display& display_;
    Observer* observer_;
    SurfaceAttributes surface_;
    View* view_ = nullptr;
    Seconds frameInterval_{1.0 / 30};
    std::optional<Statistics> statistics_;

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> pending_;
    bool loopStopped_ = false;
    bool justRestarted_ = false;
    bool ended_ = false;

    DrawList picture_;
    DrawList shown_;
};

} // namespace engine
