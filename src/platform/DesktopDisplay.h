#pragma once

#include "platform/Window.h"

#include <optional>

namespace platform {

/// The screen, with the game's one window on it.
class DesktopDisplay final : public engine::Display {
public:
    enum class Screen {
        Real,
        InMemory, ///< The same renderer with nothing shown, for pictures and measurements.
    };

    explicit DesktopDisplay(engine::Size windowSize, Screen screen = Screen::Real)
        : windowSize_(windowSize), screen_(screen)
    {}

    /// Throws if there is no display.
    Window& openView(const std::string& title, const engine::SurfaceAttributes& surface) override;
    /// Null until it has been opened.
    [[nodiscard]] Window* window() { return window_ ? &*window_ : nullptr; }

private:
    engine::Size windowSize_;
    Screen screen_;
    std::optional<Subsystem> video_;
    std::optional<Window> window_;
};

} // namespace platform
