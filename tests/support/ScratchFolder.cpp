/*
 * Makes a uniquely named temporary folder, fills it with files or links, and removes it with its
 * owner.
 */
#include "support/ScratchFolder.h"

#include "platform/WholeFile.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    std::string name = fs::temp_directory_path() / "tessaloo-XXXXXX";
    // mkdtemp puts the real name into the string in place of the X's, so the path is taken only
    // afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // With an error code, a failed removal is ignored and does not throw from the destructor.
    fs::remove_all(path_, ignored);
}

std::string ScratchFolder::read(const std::string& file) const
{
    // A file that cannot be read gives the same result as an empty one.
    return platform::readWholeFile(path_ / file).value_or("");
}

void ScratchFolder::write(const std::string& file, const std::string& bytes) const
{
    // Opening a link would write through to its target, which may be a file of the package, so the
    // link goes first.
    fs::remove(path_ / file);
    std::ofstream(path_ / file, std::ios::binary) << bytes;
}

void ScratchFolder::linkPackage() const
{
    for (const fs::path& file : fs::directory_iterator(TESSALOO_ASSETS))
        fs::create_symlink(file, path_ / file.filename());
}
