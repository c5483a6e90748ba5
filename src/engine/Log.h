#pragma once

#include "engine/Interface.h"

#include <string_view>

namespace engine {

class Log : public Interface {
public:
    enum class Level { Debug, Warning, Error };

    /// The debug log, in the manner of printf. It allocates nothing, and cuts a very long line short.
    [[gnu::format(printf, 2, 3)]] void debug(const char* format, ...);
    /// The platform's log, at debug priority.
    void platform(std::string_view tag, std::string_view line) { write(Level::Debug, tag, line); }
    void warning(std::string_view line) { write(Level::Warning, {}, line); }
    void error(std::string_view line) { write(Level::Error, {}, line); }

private:
    virtual void write(Level level, std::string_view tag, std::string_view line) = 0;
};

} // namespace engine
