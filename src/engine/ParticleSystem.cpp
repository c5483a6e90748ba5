/*
 * Rolls all of a burst's chance values when it is built, and then works out each particle's place,
 * size and fade from the burst's age. Drawing changes no particle, so a long frame doesn't bend
 * the motion. The rolls and the texture come from the current engine, which has to exist first.
 */
#include "engine/ParticleSystem.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float growingTime = 0.12F;
constexpr float fadingShareOfLife = 0.35F;
constexpr Rect unitSquare{{-0.5F, -0.5F}, {0.5F, 0.5F}};

// The standard distributions differ from one library to the next, and a run must repeat exactly.
float pick(ParticleDefinition::Range range)
{
    constexpr unsigned steps = 1U << 16U;
    // The share runs from 0 to 65535 / 65536, in steps that a float holds exactly.
    return std::lerp(range.low, range.high, static_cast<float>(Engine::current().random() % steps) / steps);
}

} // namespace

std::unique_ptr<ParticleSystem> ParticleSystem::load(const std::string& file)
{
    const auto definition = package().loadParticles(file);
    return definition ? std::make_unique<ParticleSystem>(file, *definition) : nullptr;
}

ParticleSystem::ParticleSystem(std::string file, const ParticleDefinition& definition)
    : file_(std::move(file)), texture_(textures().image(definition.image)), gravity_(definition.gravity),
      drag_(definition.drag)
{
    const float cellWidth = 1 / static_cast<float>(definition.cells);
    particles_.reserve(static_cast<std::size_t>(definition.count));
    for (int index = 0; index < definition.count; ++index) {
        const float direction = toRadians(pick(definition.direction));
        // Shapes are dealt in turn: with 4 cells, particle 5 gets cell 1, whose left edge is at
        // 0.25.
        const float cellLeft = static_cast<float>(index % definition.cells) * cellWidth;
        // Braces evaluate from left to right, so the order of these fields fixes which number of
        // the random series each one gets. Moving a field changes the burst.
        particles_.push_back({
            .delay = pick(definition.delay),
            .lifetime = pick(definition.lifetime),
            .velocity = Vec2{std::cos(direction), std::sin(direction)} * pick(definition.speed),
            .size = pick(definition.size),
            .angle = pick({0, 360}),
            .spin = pick(definition.spin),
            .tumble = pick(definition.tumble),
            .cell = {{cellLeft, 0}, {cellLeft + cellWidth, 1}},
            .colour = definition.colours[Engine::current().random() % definition.colours.size()],
        });
    }
}

void ParticleSystem::drawSelf(DrawList& list, const Transform& toWindow, float opacity) const
{
    for (const Particle& particle : particles_) {
        const float time = static_cast<float>(age_.count()) - particle.delay;
        if (time <= 0 || time >= particle.lifetime)
            continue;

        // Under drag the throw dies away, while the fall settles to a steady speed.
        const float thrown = (1 - std::exp(-drag_ * time)) / drag_;
        // The throw nears speed / drag: 100 points a second at a drag of 2 carries a particle
        // towards 50 points and no further.
        const Vec2 position = particle.velocity * thrown - Vec2{0, gravity_ * (time - thrown) / drag_};
        const float size = particle.size * std::min(1.0F, time / growingTime);
        // The cosine squeezes the height as the particle tumbles, and mirrors the shape while it
        // is negative.
        const Vec2 scale{size, size * std::cos(toRadians(particle.tumble * time))};
        // Stays at 1 until the last 35 percent of life: with a lifetime of 2 seconds the fade
        // starts at 1.3 and is down to 0.5 at 1.65.
        const float fade = std::min(1.0F, (1 - time / particle.lifetime) / fadingShareOfLife);

        list.add(texture_, particle.cell, unitSquare,
                 toWindow.after(Transform::place({}, position, scale, particle.angle + particle.spin * time)),
                 particle.colour.faded(opacity * fade));
    }
}

} // namespace engine
