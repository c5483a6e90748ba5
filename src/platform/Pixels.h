#pragma once

#include "platform/Sdl.h"

namespace platform {

/// The format of every texture: the bytes of an SDL_Color.
inline constexpr Uint32 uploadFormat = SDL_PIXELFORMAT_RGBA32;

/// The box round all that is not see-through, with a clear pixel to spare for smooth edges. Never empty.
/// A figure's frames share one size and are largely empty, so this saves memory and the work of drawing them.
[[nodiscard]] SDL_Rect findInk(const SDL_Surface& pixels);

/// Whether every pixel is the same, so that a single one will do for a texture.
[[nodiscard]] bool isOneColour(const SDL_Surface& pixels);

/// Fills a texture of the size of `part` from that part of the pixels.
void upload(SDL_Surface& pixels, const SDL_Rect& part, SDL_Texture* texture, bool premultiplied);

[[nodiscard]] constexpr SDL_Color premultiply(SDL_Color colour)
{
    const auto weigh = [alpha = colour.a](Uint8 channel) { return static_cast<Uint8>((channel * alpha + 127) / 255); };
    return {weigh(colour.r), weigh(colour.g), weigh(colour.b), colour.a};
}

} // namespace platform
