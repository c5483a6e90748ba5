#pragma once

#include "engine/ParticleDefinition.h"

#include <string>

namespace platform {

/// Reads a particle definition, whose keys art/README.md explains. Throws BadFile for a missing or absurd value.
[[nodiscard]] engine::ParticleDefinition parseParticleFile(const std::string& xml);

} // namespace platform
