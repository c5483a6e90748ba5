/*
 * Turns a draw list into textured triangles for SDL's renderer, and can read the finished picture
 * back. Drawing uploads the images first, then clears the output and sends one batch of triangles
 * at a time. Batches and quads are walked in step: each batch takes its count from the front of
 * the quads still left, so their order must agree. One vertex buffer serves all batches and is
 * refilled for each.
 */
#include "platform/Renderer.h"

#include "platform/Pixels.h"
#include "platform/WindowSize.h"

#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

// Split from top left to bottom right, the only way in which the software renderer knows a rectangle for one.
constexpr std::array<std::size_t, 6> twoTriangles{3, 0, 1, 3, 1, 2};

// The tint must be in the same form as the image's pixels. Colour 200 at alpha 128 stays 200 for a
// plain image and becomes 100 for a premultiplied one.
SDL_Color tint(engine::Colour colour, bool premultiplied)
{
    const SDL_Color plain{colour.red, colour.green, colour.blue, colour.alpha};
    return premultiplied ? premultiply(plain) : plain;
}

SDL_Rect inWholePixels(const engine::Rect& box)
{
    const auto round = [](float length) { return static_cast<int>(std::lround(length)); };
    return {round(box.min.x), round(box.min.y), round(box.size().width), round(box.size().height)};
}

} // namespace

Renderer::Renderer(SDL_Window& window) : renderer_(SDL_CreateRenderer(&window, -1, 0))
{
    if (!renderer_)
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    vertices_.reserve(1024);
}

void Renderer::draw(const engine::DrawList& list)
{
    // The cast is unchecked and relies on the list holding nothing but Images.
    for (const engine::DrawList::Batch& batch : list.batches())
        static_cast<Image&>(*batch.texture).uploadTo(*renderer_);

    const SDL_Rect output = outputArea();
    // A list of 1136 by 640 in an output of 2272 by 1400 is doubled to 2272 by 1280 and starts 60
    // pixels down.
    const SDL_Rect viewport =
        inWholePixels(fitInside({static_cast<float>(output.w), static_cast<float>(output.h)}, list.window()));
    SDL_RenderSetViewport(renderer_.get(), &viewport);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    // Clearing ignores the viewport, so this also blackens the bars beside the picture.
    SDL_RenderClear(renderer_.get());
    // Making a texture switches texturing off in OpenGL, while SDL 2.26 goes on believing it on, and every image would
    // come out blank. Drawing something plain after the uploads brings the two back in step.
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderFillRect(renderer_.get(), &corner);

    // Pixels count down from the top.
    const auto width = static_cast<float>(viewport.w);
    const auto height = static_cast<float>(viewport.h);
    // The list counts up from the bottom, so y is turned over. In a viewport 1280 high, y 0 of a
    // 640 high list lands at 1280 and y 640 at 0. The results count from the viewport's corner,
    // not the output's.
    const engine::Transform toPixels{
        {width / list.window().width, 0}, {0, -height / list.window().height}, {0, height}};

    auto quads = list.quads();
    for (const engine::DrawList::Batch& batch : list.batches()) {
        drawBatch(static_cast<Image&>(*batch.texture), quads.first(batch.quadCount), toPixels);
        quads = quads.subspan(batch.quadCount);
    }
}

void Renderer::drawBatch(const Image& image, std::span<const engine::DrawList::Quad> quads,
                         const engine::Transform& toPixels)
{
    vertices_.clear();
    for (const engine::DrawList::Quad& quad : quads) {
        for (const std::size_t corner : twoTriangles) {
            const auto& [position, source, colour] = quad[corner];
            const engine::Vec2 pixel = toPixels.apply(position);
            // The source's y runs upwards too, whereas SDL counts texture rows from the top.
            vertices_.push_back({{pixel.x, pixel.y}, tint(colour, image.isPremultiplied()), {source.x, 1 - source.y}});
        }
    }
    // Without an index list SDL takes each three vertices as a triangle, hence six for each quad.
    SDL_RenderGeometry(renderer_.get(), image.sdl(), vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

Surface Renderer::readPixels()
{
    const SDL_Rect output = outputArea();
    Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, output.w, output.h, 24, SDL_PIXELFORMAT_RGB24));
    // draw() leaves a viewport that covers only the picture, and SDL reads nothing outside it.
    // Widening it brings in the bars as well; the next draw() sets its own again.
    SDL_RenderSetViewport(renderer_.get(), &output);
    if (!pixels ||
        SDL_RenderReadPixels(renderer_.get(), &output, pixels->format->format, pixels->pixels, pixels->pitch) != 0)
        throw std::runtime_error(std::string("cannot read the picture: ") + SDL_GetError());
    return pixels;
}

// Measured in real pixels, which can outnumber the window's own units on a dense screen.
SDL_Rect Renderer::outputArea() const
{
    SDL_Rect area{};
    SDL_GetRendererOutputSize(renderer_.get(), &area.w, &area.h);
    return area;
}

} // namespace platform
