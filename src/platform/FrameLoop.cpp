/*
 * Runs the game frame by frame until the runner has ended or a signal has come in. A frame drains
 * the SDL queue through handle, advances the runner by the time since the last one, draws, and
 * sleeps until its deadline. Mouse and finger events meet in touch, which passes them to the
 * runner one location at a time. Window events move the application to the background and back, or
 * invalidate the window.
 */
#include "platform/FrameLoop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using engine::TouchPhase;

// A signal may land on any thread and wake nobody, so even a minimised game looks up now and then.
constexpr int backgroundNapMilliseconds = 250;

// A signal handler may do very little, so it sets this flag and the loop ends by itself after the
// frame in hand.
std::atomic<bool> interrupted = false;

void endOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { interrupted = true; });
}

} // namespace

void FrameLoop::run()
{
    engine::SceneRunner& runner = engine_.runner();
    endOnSignals();

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!runner.hasEnded() && !interrupted) {
        // The null argument leaves the event that ends the wait in the queue, for the poll below
        // to handle.
        if (runner.isLoopStopped())
            SDL_WaitEventTimeout(nullptr, backgroundNapMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            handle(event);

        const Clock::time_point now = Clock::now();
        // The exchange gives the old time and stores the new one, so the step includes the sleep
        // before it.
        runner.advance(now - std::exchange(lastFrame, now));
        runner.draw();

        // Deadlines follow one another, so that oversleeping does not slow the rate; missed ones are not made up.
        nextFrame += std::chrono::duration_cast<Clock::duration>(runner.frameInterval());
        // With an interval of 16 ms and a deadline at 100, work done by 105 waits until 116. Work
        // done at 130 moves the deadline to 130, and the next one is 146.
        nextFrame = std::max(nextFrame, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void FrameLoop::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: engine_.runner().end(); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touchWithMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                           event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
            touchWithMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN: touchWithFinger(TouchPhase::Began, event.tfinger); break;
    case SDL_FINGERMOTION: touchWithFinger(TouchPhase::Moved, event.tfinger); break;
    case SDL_FINGERUP: touchWithFinger(TouchPhase::Ended, event.tfinger); break;
    default: break;
    }
}

void FrameLoop::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        // The old value of the flag is tested, so a repeated event does not send the application
        // to the background twice.
        if (!std::exchange(minimised_, true))
            engine_.application().enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // SDL also sends these events when the window was not minimised, and then the application
        // hears nothing.
        if (std::exchange(minimised_, false))
            engine_.application().enterForeground();
        window_.invalidate();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: window_.invalidate(); break;
    default: break;
    }
}

void FrameLoop::touchWithMouse(TouchPhase phase, int x, int y)
{
    touch(phase, {static_cast<float>(x), static_cast<float>(y)});
}

void FrameLoop::touchWithFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger)
{
    // SDL gives a finger's place as a share of the window, so 0.5 across a frame 1280 wide becomes
    // 640.
    const engine::Size frame = window_.frameSize();
    touch(phase, {finger.x * frame.width, finger.y * frame.height});
}

// Moves and ends pass unchecked, so a press that slides off the picture still gets its end.
void FrameLoop::touch(TouchPhase phase, engine::Vec2 location)
{
    // Screens park things beyond the picture's edge. A press on the black bars must not reach them.
    if (phase == TouchPhase::Began && !engine::Rect::of(window_.size()).contains(window_.toWindowPoint(location)))
        return;
    const engine::Touch touch{location};
    engine_.runner().touch(phase, {&touch, 1});
}

} // namespace platform
