/*
 * Reads a whole file into memory and replaces one in a single step. A replacement is first written
 * to a draft, and only a complete draft is renamed over the old file. Failures are reported
 * through the return value.
 */
#include "platform/WholeFile.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> readWholeFile(const fs::path& path)
{
    constexpr std::uintmax_t largestFile = 64U << 20U;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > largestFile)
        return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool replaceWholeFile(fs::path path, const std::string& bytes)
{
    // A rename replaces whatever is there: a link, a device or a read-only file alike.
    std::error_code ignored;
    if (fs::exists(path, ignored)) {
        // Following a link to its target means that the rename replaces the target and the link
        // survives.
        path = fs::canonical(path, ignored);
        if (!fs::is_regular_file(path, ignored) || access(path.c_str(), W_OK) != 0)
            return false;
    }
    fs::create_directories(path.parent_path(), ignored);

    // The draft lies in the same folder because a rename cannot cross file systems.
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0)
        return false;
    // The bytes must be on the disk before the rename, or a power cut could leave the new name on
    // an incomplete file. A short write counts as failure.
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    fs::remove(draft, ignored);
    return false;
}

} // namespace platform
