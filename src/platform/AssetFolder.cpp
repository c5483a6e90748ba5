/*
 * Reads whole files from one folder and throws BadFile for any that is missing, unreadable or
 * empty, which load catches and passes to report.
 */
#include "platform/AssetFolder.h"

#include "platform/WholeFile.h"

namespace platform {

void AssetFolder::requireFolder() const
{
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder_, ignored))
        throw std::runtime_error("there is no assets folder at '" + folder_.string() + "'");
}

void AssetFolder::report(const std::string& file, const std::string& fault)
{
    // The set is keyed by file name alone, so a second, different fault in the same file stays
    // unlogged.
    if (reported_.insert(file).second)
        log_.error("cannot load " + file + ": " + fault);
}

std::string AssetFolder::read(const std::string& file) const
{
    auto bytes = readWholeFile(folder_ / file);
    if (!bytes)
        throw BadFile("it is missing or unreadable");
    if (bytes->empty())
        throw BadFile("it is empty");
    return std::move(*bytes);
}

} // namespace platform
