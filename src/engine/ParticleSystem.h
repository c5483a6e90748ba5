#pragma once

#include "engine/Node.h"
#include "engine/ParticleDefinition.h"

#include <string>

namespace engine {

/// One burst of particles. Each flies on a path fixed at birth, so it looks the same at any frame rate.
class ParticleSystem final : public Node {
public:
    /// Null if the definition file is missing or damaged.
    [[nodiscard]] static std::unique_ptr<ParticleSystem> load(const std::string& file);

    ParticleSystem(std::string file, const ParticleDefinition& definition);

    [[nodiscard]] const std::string& file() const { return file_; }

private:
    struct Particle {
        float delay = 0;
        float lifetime = 0;
        Vec2 velocity;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float tumble = 0;
        Rect cell;
        Colour colour;
    };

    void age(Seconds time) override { age_ += time; }
    void drawSelf(DrawList& list, const Transform& toWindow, float opacity) const override;

    std::string file_;
    SharedTexture texture_;
    float gravity_;
    float drag_;
    std::vector<Particle> particles_;
    Seconds age_{};
};

} // namespace engine
