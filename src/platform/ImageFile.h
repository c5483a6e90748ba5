#pragma once

#include "platform/Sdl.h"

namespace platform {

/// Decodes a PNG or JPEG file's bytes. A PNG with a palette keeps it. Throws BadFile.
[[nodiscard]] Surface decodeImageFile(const std::string& bytes);

} // namespace platform
