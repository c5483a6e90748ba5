#pragma once

#include "driver/Driver.h"

#include <optional>
#include <string>

namespace replay {

/// Carries out one line of a script and returns its answer as a line of JSON; nothing for a blank line or a comment.
/// Throws, with a message for the user, if the line is no command or cannot be carried out.
[[nodiscard]] std::optional<std::string> interpret(driver::Driver& game, const std::string& line);

} // namespace replay
