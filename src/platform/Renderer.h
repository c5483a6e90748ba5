#pragma once

#include "engine/DrawList.h"
#include "platform/Image.h"

#include <vector>

namespace platform {

/// Draws a list as large as it fits in a window, with black bars where the shapes differ.
class Renderer {
public:
    /// Throws if the window cannot be drawn in.
    explicit Renderer(SDL_Window& window);

    /// Every texture in the list is an Image.
    void draw(const engine::DrawList& list);
    /// What has been drawn and not yet presented.
    [[nodiscard]] Surface readPixels();
    void present() { SDL_RenderPresent(renderer_.get()); }

    [[nodiscard]] SDL_Renderer& sdl() const { return *renderer_; }

private:
    [[nodiscard]] SDL_Rect outputArea() const;
    void drawBatch(const Image& image, std::span<const engine::DrawList::Quad> quads,
                   const engine::Transform& toPixels);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace platform
