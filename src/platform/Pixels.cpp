// The package's images have palettes, so those get the short cuts. Any other image is taken whole.

#include "platform/Pixels.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <vector>

namespace platform {
namespace {

bool hasPalette(const SDL_Surface& pixels)
{
    return pixels.format->format == SDL_PIXELFORMAT_INDEX8;
}

// SDL may pad a row, so rows lie `pitch` bytes apart, but the span covers only the `w` bytes that
// are pixels.
std::span<const Uint8> rowOf(const SDL_Surface& pixels, int y)
{
    return {static_cast<const Uint8*>(pixels.pixels) + std::ptrdiff_t{y} * pixels.pitch,
            static_cast<std::size_t>(pixels.w)};
}

// Every index a byte can hold falls inside the array, even when the palette is shorter. Entries
// past `ncolors` stay zero, which makes them see-through.
std::array<SDL_Color, 256> paletteOf(const SDL_Surface& pixels)
{
    std::array<SDL_Color, 256> colours{};
    std::copy_n(pixels.format->palette->colors, pixels.format->palette->ncolors, colours.begin());
    return colours;
}

/// Looks up a few rows at a time. A full-colour copy of the whole image would cost more in fresh memory than in work.
void uploadThroughPalette(const SDL_Surface& pixels, const SDL_Rect& part, SDL_Texture* texture, bool premultiplied)
{
    auto colours = paletteOf(pixels);
    // Weighing at most 256 palette entries once replaces a multiplication for each pixel.
    if (premultiplied)
        std::ranges::transform(colours, colours.begin(), premultiply);

    constexpr int rowsPerStrip = 16;
    std::vector<SDL_Color> strip(static_cast<std::size_t>(part.w) * rowsPerStrip);
    for (int top = 0; top < part.h; top += rowsPerStrip) {
        // The area counts from the texture's top, while the rows read below start at `part.y`. A
        // part 40 rows high goes up in strips of 16, 16 and 8.
        const SDL_Rect area{0, top, part.w, std::min(rowsPerStrip, part.h - top)};
        SDL_Color* next = strip.data();
        for (int y = top; y < top + area.h; ++y) {
            for (const Uint8 index : rowOf(pixels, part.y + y).subspan(part.x, part.w))
                *next++ = colours[index];
        }
        SDL_UpdateTexture(texture, &area, strip.data(), area.w * static_cast<int>(sizeof(SDL_Color)));
    }
}

// Takes no part, because findInk() gives the whole image when there is no palette. The two must
// change together.
void uploadFullColour(SDL_Surface& pixels, SDL_Texture* texture, bool premultiplied)
{
    const Surface converted(SDL_ConvertSurfaceFormat(&pixels, uploadFormat, 0));
    if (!converted)
        return;
    if (premultiplied) {
        // Treating the pixels as one run needs rows without padding, which holds for a format of
        // four bytes a pixel.
        const std::span colours(static_cast<SDL_Color*>(converted->pixels),
                                static_cast<std::size_t>(converted->w) * converted->h);
        std::ranges::transform(colours, colours.begin(), premultiply);
    }
    SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch);
}

} // namespace

SDL_Rect findInk(const SDL_Surface& pixels)
{
    const SDL_Rect whole{0, 0, pixels.w, pixels.h};
    if (!hasPalette(pixels))
        return whole;

    const auto colours = paletteOf(pixels);
    const auto isInk = [&](Uint8 index) { return colours[index].a != 0; };
    SDL_Rect ink{};
    for (int y = 0; y < pixels.h; ++y) {
        const auto row = rowOf(pixels, y);
        const auto left = static_cast<int>(std::ranges::find_if(row, isInk) - row.begin());
        if (left == pixels.w)
            continue;
        // One past the last inked column. With ink in columns 3 to 5, left is 3 and right is 6, so
        // the box with its margin starts at 2 and is 5 wide, covering columns 2 to 6.
        const auto right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), isInk));
        const SDL_Rect withMargin{left - 1, y - 1, right - left + 2, 3};
        // SDL ignores an empty rectangle in a union, so the first inked row simply replaces the
        // initial `ink`.
        SDL_UnionRect(&ink, &withMargin, &ink);
    }
    // Ink at an edge pushes the margin outside the image, for instance to -1, so the box is cut
    // back. An image with no ink leaves an empty box, and the whole image is the answer.
    SDL_Rect inside{};
    return SDL_IntersectRect(&ink, &whole, &inside) ? inside : whole;
}

// Compares palette indices, not colours: two entries of the same colour count as different. False
// therefore means only that the short cut does not apply.
bool isOneColour(const SDL_Surface& pixels)
{
    if (!hasPalette(pixels))
        return false;
    const auto first = rowOf(pixels, 0);
    for (int y = 1; y < pixels.h; ++y) {
        if (std::memcmp(first.data(), rowOf(pixels, y).data(), first.size()) != 0)
            return false;
    }
    // All rows equal the first by now, so one row decides for the whole image.
    return std::ranges::count(first, first.front()) == pixels.w;
}

void upload(SDL_Surface& pixels, const SDL_Rect& part, SDL_Texture* texture, bool premultiplied)
{
    if (hasPalette(pixels))
        uploadThroughPalette(pixels, part, texture, premultiplied);
    else
        uploadFullColour(pixels, texture, premultiplied);
}

} // namespace platform
