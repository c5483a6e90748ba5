#include "platform/ImageFile.h"

#include "platform/AssetFolder.h"

#include <SDL_image.h>
#include <png.h>

namespace platform {
namespace {

void requireDrawableSize(std::int64_t width, std::int64_t height)
{
    constexpr int longestSide = 8192;
    if (width > longestSide || height > longestSide)
        throw BadFile("it is too large to draw");
}

/// SDL_image would expand a palette that has half-clear colours, at four times the memory and more time.
Surface decodePng(const std::string& bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const Owned<png_image, png_image_free> reading(&png);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw BadFile(png.message);
    requireDrawableSize(png.width, png.height);

    const bool hasPalette = (png.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    png.format = hasPalette ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
    Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(png.width), static_cast<int>(png.height), 0,
                                                  hasPalette ? SDL_PIXELFORMAT_INDEX8 : SDL_PIXELFORMAT_RGBA32));
    if (!pixels)
        throw BadFile(SDL_GetError());
    SDL_Color* palette = hasPalette ? pixels->format->palette->colors : nullptr;
    if (!png_image_finish_read(&png, nullptr, pixels->pixels, pixels->pitch, palette))
        throw BadFile(png.message);
    return pixels;
}

Surface decodeJpeg(const std::string& bytes)
{
    // The decoder would fill in what is missing without a word, so the end mark is looked for after the last scan.
    if (bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) == std::string::npos)
        throw BadFile("it is cut short");
    Surface pixels(IMG_Load_RW(streamOf(bytes), SDL_TRUE));
    if (!pixels)
        throw BadFile(IMG_GetError());
    requireDrawableSize(pixels->w, pixels->h);
    return pixels;
}

} // namespace

Surface decodeImageFile(const std::string& bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return decodePng(bytes);
    if (bytes.starts_with("\xFF\xD8"))
        return decodeJpeg(bytes);
    throw BadFile("it is neither a PNG nor a JPEG image");
}

} // namespace platform
