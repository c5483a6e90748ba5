/*
 * Reads a window size from text and works out where a picture fits inside an area.
 */
#include "platform/WindowSize.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace platform {

engine::Size parseWindowSize(const std::string& text)
{
    const auto side = [&](std::string_view digits) {
        constexpr int longestSide = 8192;
        int length = 0;
        // The number must use up all its digits' text, so "80a" fails. Empty text and a number too
        // large for an int both leave `length` at 0, which fails as well.
        if (std::from_chars(digits.begin(), digits.end(), length).ptr != digits.end() || length < 1 ||
            length > longestSide)
            throw std::runtime_error("'" + text + "' is not a window size: give WxH, each from 1 to 8192");
        return static_cast<float>(length);
    };
    const std::size_t cross = text.find('x');
    // Without a cross the second side is empty and throws. In "1920x1080x2" it is "1080x2", which
    // throws too.
    return {side(text.substr(0, cross)), side(cross == std::string::npos ? "" : text.substr(cross + 1))};
}

engine::Rect fitInside(engine::Size area, engine::Size picture)
{
    // The tighter side sets the scale. A 400 by 200 picture in 800 by 600 is doubled, not tripled,
    // and spans (0, 100) to (800, 500).
    const float scale = std::min(area.width / picture.width, area.height / picture.height);
    const engine::Vec2 extent = engine::Vec2{picture.width, picture.height} * scale;
    const engine::Vec2 margin = (engine::Vec2{area.width, area.height} - extent) * 0.5F;
    return {margin, margin + extent};
}

} // namespace platform
