#pragma once

#include <filesystem>
#include <string>

/// A temporary folder that goes with its owner.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::string read(const std::string& file) const;
    /// Replaces the file, or the link of that name.
    void write(const std::string& file, const std::string& bytes) const;
    /// Fills the folder with links to the package's files.
    void linkPackage() const;

private:
    std::filesystem::path path_;
};
