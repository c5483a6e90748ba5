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

bool replaceWholeFile(const fs::path& path, const std::string& bytes)
{
    std::error_code ignored;
    // A rename would put a plain file in the place of a device such as /dev/null.
    if (fs::exists(path, ignored) && !fs::is_regular_file(path, ignored))
        return false;
    fs::create_directories(path.parent_path(), ignored);

    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0)
        return false;
    const bool written = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    fs::remove(draft, ignored);
    return false;
}

} // namespace platform
