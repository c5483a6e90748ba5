#pragma once

#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/PropertyList.h"

#include <filesystem>

namespace platform {

/// Settings kept as a property list. A damaged file reads as empty; with an unwritable one they last for the run.
class SettingsFile : public engine::Settings {
public:
    /// In the user's XDG configuration folder. Empty for a user who has none.
    [[nodiscard]] static std::filesystem::path usersPath();

    /// With an empty path nothing is read or written.
    SettingsFile(std::filesystem::path path, engine::Log& log);

    [[nodiscard]] bool getBool(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override;
    void flush() override;

private:
    std::filesystem::path path_;
    engine::Log& log_;
    PropertyList values_;
    bool warned_ = false;
};

} // namespace platform
