#pragma once

#include <string>

namespace platform {

/// Throws BadFile unless the bytes are one unbroken MP3 stream, as long as its header says. The mixer would play
/// whatever it could find in them, noise included, and report nothing.
void requireWholeMp3(const std::string& bytes);

} // namespace platform
