#pragma once

#include "engine/Interface.h"
#include "engine/ParticleDefinition.h"
#include "engine/Texture.h"

#include <optional>
#include <string>

namespace engine {

struct Font {
    std::string file;
    int size = 0; ///< In points.
};

/// The game's files. A bad one is reported by the package and never stops play.
class Package : public Interface {
public:
    /// Reads the file anew. A bad one gives a placeholder.
    [[nodiscard]] virtual SharedTexture loadImage(const std::string& file) = 0;
    /// White letters, to be tinted. Null for an empty text or a bad font.
    [[nodiscard]] virtual SharedTexture renderText(const Font& font, const std::string& text) = 0;
    [[nodiscard]] virtual std::optional<ParticleDefinition> loadParticles(const std::string& file) = 0;
};

} // namespace engine
