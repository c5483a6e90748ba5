#pragma once

#include "engine/Log.h"

namespace platform {

/// Writes to standard error: warnings and errors always, the rest only when verbose.
class ConsoleLog final : public engine::Log {
public:
    explicit ConsoleLog(bool verbose) : verbose_(verbose) {}

private:
    void write(Level level, std::string_view tag, std::string_view line) override;

    bool verbose_;
};

} // namespace platform
