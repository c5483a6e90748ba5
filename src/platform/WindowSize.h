#pragma once

#include "engine/Geometry.h"

#include <string>

namespace platform {

inline constexpr engine::Size defaultWindowSize{1136, 640};

/// Reads a size such as 1920x1080. Throws, with a message for the user, if it is none that a window could have.
[[nodiscard]] engine::Size parseWindowSize(const std::string& text);

/// The largest box of the picture's shape that fits in the middle of `area`.
[[nodiscard]] engine::Rect fitInside(engine::Size area, engine::Size picture);

} // namespace platform
