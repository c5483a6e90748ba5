#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Nothing for a file that is missing, unreadable, not a plain file or absurdly large.
[[nodiscard]] std::optional<std::string> readWholeFile(const std::filesystem::path& path);

/// Leaves either the old file or the new one, never half of each, whenever the game or the machine stops.
[[nodiscard]] bool replaceWholeFile(std::filesystem::path path, const std::string& bytes);

} // namespace platform
