#pragma once

#include "engine/Display.h"
#include "platform/Renderer.h"

namespace platform {

/// A resizable window. The picture keeps its size in points and is scaled to fit.
class Window final : public engine::View {
public:
    /// SDL's video subsystem is running. Throws if the window cannot be opened.
    Window(std::string title, engine::Size size, const engine::SurfaceAttributes& surface);

    [[nodiscard]] engine::Size size() const override { return size_; }
    /// Touch locations count from the window's top left corner, as the mouse does.
    [[nodiscard]] engine::Vec2 toWindowPoint(engine::Vec2 touchLocation) const override;
    [[nodiscard]] bool needsRedraw() const override { return needsRedraw_; }
    void present(const engine::DrawList& list) override;
    void showStatistics(const std::string& text) override;

    /// As the player has resized it, in the units of touch locations.
    [[nodiscard]] engine::Size frameSize() const;
    void invalidate() { needsRedraw_ = true; }
    [[nodiscard]] Renderer& renderer() { return renderer_; }

private:
    std::string title_;
    engine::Size size_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    bool needsRedraw_ = true;
};

} // namespace platform
