#pragma once

#include <cstdint>

namespace engine {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    /// This colour with `share` (0 to 1) of its alpha left.
    [[nodiscard]] Colour faded(float share) const
    {
        return {red, green, blue, static_cast<std::uint8_t>(static_cast<float>(alpha) * share)};
    }

    friend bool operator==(Colour, Colour) = default;
};

} // namespace engine
