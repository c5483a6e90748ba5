#pragma once

#include "engine/Package.h"
#include "platform/AssetFolder.h"
#include "platform/Typeface.h"

#include <map>

namespace platform {

/// The package as a plain folder of files.
class FolderPackage : public engine::Package {
public:
    explicit FolderPackage(AssetFolder& folder) : folder_(folder) {}

    engine::SharedTexture loadImage(const std::string& file) override;
    engine::SharedTexture renderText(const engine::Font& font, const std::string& text) override;
    std::optional<engine::ParticleDefinition> loadParticles(const std::string& file) override;

private:
    AssetFolder& folder_;
    /// Null for a bad font, which is not tried again.
    std::map<std::string, std::unique_ptr<Typeface>> typefaces_;
};

} // namespace platform
