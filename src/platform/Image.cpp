/*
 * Keeps a decoded picture as an SDL surface until a renderer asks for it, then turns it into a
 * texture. The box that findInk returns is worked out at the start and serves twice: the base
 * class gets it as a share of the whole picture, and uploadTo sends just that part. Size in points
 * and the box are fixed in the constructor, so they remain known after the pixels have gone.
 */
#include "platform/Image.h"

#include "platform/Pixels.h"

namespace platform {
namespace {

/// Filtering premultiplied colours keeps the colour of see-through pixels from staining the edges.
SDL_BlendMode premultipliedBlending()
{
    // The result is source + target * (1 - source alpha). The source is not multiplied by its
    // alpha here, so that must have been done in the upload.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// A box of pixels, which count down from the top, as a part of the texture.
engine::Rect asPartOf(const SDL_Surface& pixels, const SDL_Rect& box)
{
    // Rows count down but the result counts up, so y is turned over. In a picture 100 high, a box
    // at y 10 and 30 high runs from 0.6 to 0.9.
    const auto share = [](int length, int whole) { return static_cast<float>(length) / static_cast<float>(whole); };
    return {{share(box.x, pixels.w), share(pixels.h - box.y - box.h, pixels.h)},
            {share(box.x + box.w, pixels.w), share(pixels.h - box.y, pixels.h)}};
}

} // namespace

std::shared_ptr<Image> Image::placeholder(const std::string& name)
{
    constexpr int squares = 4;
    constexpr int side = 24;
    constexpr Uint32 magenta = 0xFFFF00FF;
    constexpr Uint32 charcoal = 0xFF303030;

    Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, squares * side, squares * side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels)
        throw std::bad_alloc();
    for (int row = 0; row < squares; ++row) {
        for (int column = 0; column < squares; ++column) {
            const SDL_Rect square{column * side, row * side, side, side};
            SDL_FillRect(pixels.get(), &square, (row + column) % 2 == 0 ? magenta : charcoal);
        }
    }
    return of(name, std::move(pixels));
}

std::shared_ptr<Image> Image::of(std::string name, Surface pixels, float pixelsPerPoint)
{
    // The box is measured first, because the next line gives the pixels away.
    const SDL_Rect ink = findInk(*pixels);
    return std::make_shared<Image>(std::move(name), std::move(pixels), pixelsPerPoint, ink);
}

Image::Image(std::string name, Surface pixels, float pixelsPerPoint, const SDL_Rect& ink)
    : Texture(std::move(name),
              {static_cast<float>(pixels->w) / pixelsPerPoint, static_cast<float>(pixels->h) / pixelsPerPoint},
              asPartOf(*pixels, ink)),
      pixels_(std::move(pixels)), ink_(ink)
{}

void Image::uploadTo(SDL_Renderer& renderer)
{
    // Taking the pixels out of the member makes later calls return below, and frees the main
    // memory when this one ends.
    const Surface pixels = std::move(pixels_);
    if (!pixels)
        return;

    // Where isOneColour holds, a single pixel stands for the picture and saves the texture memory.
    const SDL_Rect part = isOneColour(*pixels) ? SDL_Rect{0, 0, 1, 1} : ink_;
    texture_.reset(SDL_CreateTexture(&renderer, uploadFormat, SDL_TEXTUREACCESS_STATIC, part.w, part.h));
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    // The software renderer, the last resort where there is no OpenGL, knows only the plain way to blend.
    premultiplied_ = SDL_SetTextureBlendMode(texture_.get(), premultipliedBlending()) == 0;
    if (!premultiplied_)
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);

    // This has to follow the choice of blending, which decides whether the colours are multiplied
    // by alpha.
    upload(*pixels, part, texture_.get(), premultiplied_);
}

} // namespace platform
