/*
 * Writes one line per message to standard error, with the level and tag in front.
 */
#include "platform/ConsoleLog.h"

#include <cstdio>
#include <string>

namespace platform {

void ConsoleLog::write(Level level, std::string_view tag, std::string_view line)
{
    if (level == Level::Debug && !verbose_)
        return;

    std::string text = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    if (!tag.empty())
        text.append(tag).append(": ");
    text.append(line).push_back('\n');
    // Prefix, text and newline go out in one call.
    std::fputs(text.c_str(), stderr);
}

} // namespace platform
