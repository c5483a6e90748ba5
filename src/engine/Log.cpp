/*
 * Formats a debug line in a fixed buffer, which holds at most 255 characters and the closing zero,
 * and passes it to write().
 */
#include "engine/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace engine {

void Log::debug(const char* format, ...)
{
    std::array<char, 256> line{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    write(Level::Debug, {}, line.data());
}

} // namespace engine
