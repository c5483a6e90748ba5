// The two decoders are called directly. SDL_image expands a palette that has half-clear colours, at four times the
// memory and half as much time again, and passes off a damaged JPEG as a whole one.

#include "platform/ImageFile.h"

#include "platform/AssetFolder.h"

#include <png.h>
#include <turbojpeg.h>

namespace platform {
namespace {

// The sides are tested before any memory is taken, so a header that claims a huge picture costs
// nothing. A side of 8192 passes and 8193 does not.
Surface blankSurface(int width, int height, Uint32 format)
{
    constexpr int longestSide = 8192;
    if (width > longestSide || height > longestSide)
        throw BadFile("it is too large to draw");
    Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format));
    if (!pixels)
        throw BadFile(SDL_GetError());
    return pixels;
}

Surface decodePng(const std::string& bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    // The struct itself is on the stack. The owner releases what libpng attaches to it, also when
    // a throw leaves early.
    const Owned<png_image, png_image_free> reading(&png);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw BadFile(png.message);

    const bool hasPalette = (png.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    // Set between the two reading calls, the format tells libpng what to convert to, so grey or
    // 16-bit files also arrive as 8-bit RGBA.
    png.format = hasPalette ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
    Surface pixels = blankSurface(static_cast<int>(png.width), static_cast<int>(png.height),
                                  hasPalette ? SDL_PIXELFORMAT_INDEX8 : SDL_PIXELFORMAT_RGBA32);
    // SDL_Color holds red, green, blue and alpha bytes in the order of libpng's RGBA colour map,
    // so the palette is filled in place.
    SDL_Color* palette = hasPalette ? pixels->format->palette->colors : nullptr;
    if (!png_image_finish_read(&png, nullptr, pixels->pixels, pixels->pitch, palette))
        throw BadFile(png.message);
    return pixels;
}

// Reads the header first, since the surface needs the size before the pixels can be decoded into
// it.
Surface decodeJpeg(const std::string& bytes)
{
    const Owned<void, tjDestroy> decoder(tjInitDecompress());
    const auto* jpeg = reinterpret_cast<const unsigned char*>(bytes.data());
    int width = 0;
    int height = 0;
    int sampling = 0;
    int colourSpace = 0;
    if (tjDecompressHeader3(decoder.get(), jpeg, bytes.size(), &width, &height, &sampling, &colourSpace) != 0)
        throw BadFile(tjGetErrorStr2(decoder.get()));

    Surface pixels = blankSurface(width, height, SDL_PIXELFORMAT_RGB24);
    // Without the stop flag, a file that ends early would count as decoded, with its missing part
    // filled in.
    if (tjDecompress2(decoder.get(), jpeg, bytes.size(), static_cast<Uint8*>(pixels->pixels), width, pixels->pitch,
                      height, TJPF_RGB, TJFLAG_STOPONWARNING) != 0)
        throw BadFile(tjGetErrorStr2(decoder.get()));
    return pixels;
}

} // namespace

Surface decodeImageFile(const std::string& bytes)
{
    // The leading bytes decide, not the file's name. A file shorter than a signature simply does
    // not match.
    if (bytes.starts_with("\x89PNG"))
        return decodePng(bytes);
    if (bytes.starts_with("\xFF\xD8"))
        return decodeJpeg(bytes);
    throw BadFile("it is neither a PNG nor a JPEG image");
}

} // namespace platform
