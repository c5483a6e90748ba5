#pragma once

#include "engine/Log.h"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform {

/// What a decoder throws, saying what is wrong with the file.
struct BadFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The folder that holds the package's files, and the one place where a bad one is reported.
class AssetFolder {
public:
    AssetFolder(std::filesystem::path folder, engine::Log& log) : folder_(std::move(folder)), log_(log) {}

    /// Throws if there is no such folder. One bad file never stops play, but with none there is no game.
    void requireFolder() const;

    /// What `decode` makes of the file's bytes. A bad file gives the empty value, and is named in the log once a run.
    template <class Decoder>
    std::invoke_result_t<Decoder, std::string> load(const std::string& file, Decoder decode)
    {
        try {
            return decode(read(file));
        } catch (const BadFile& fault) {
            report(file, fault.what());
            return {};
        }
    }

    void report(const std::string& file, const std::string& fault);

private:
    [[nodiscard]] std::string read(const std::string& file) const;

    std::filesystem::path folder_;
    engine::Log& log_;
    std::set<std::string> reported_;
};

} // namespace platform
