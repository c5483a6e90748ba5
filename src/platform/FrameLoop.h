#pragma once

#include "engine/Engine.h"
#include "platform/Window.h"

namespace platform {

/// Turns the window's events into touches and application call-backs, and runs frames at the frame interval.
class FrameLoop {
public:
    FrameLoop(engine::Engine& engine, Window& window) : engine_(engine), window_(window) {}

    /// Returns when the game has ended: by itself, by its window being closed, or by Ctrl-C.
    void run();
    void handle(const SDL_Event& event);

private:
    void handleWindow(const SDL_WindowEvent& event);
    void touchWithMouse(engine::TouchPhase phase, int x, int y);
    void touchWithFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& finger);
    void touch(engine::TouchPhase phase, engine::Vec2 location);

    engine::Engine& engine_;
    Window& window_;
    bool minimised_ = false;
};

} // namespace platform
