#pragma once

// Ways to look at what a driven game shows and does.

#include "driver/Driver.h"
#include "engine/Sprite.h"

#include <gmock/gmock.h>

#include <ostream>

using namespace std::chrono_literals;
using engine::Vec2;
using Lines = std::vector<std::string>;

namespace engine {
std::ostream& operator<<(std::ostream& out, Vec2 point);
} // namespace engine

MATCHER_P(IsNear, expected, "")
{
    return std::abs(arg.x - expected.x) < 0.01 && std::abs(arg.y - expected.y) < 0.01;
}
[[nodiscard]] inline auto IsAt(float x, float y)
{
    return IsNear(Vec2{x, y});
}

/// Every node of that kind in the tree, in drawing order.
template <class Kind>
[[nodiscard]] std::vector<Kind*> findAll(engine::Node& root)
{
    std::vector<Kind*> found;
    if (auto* node = dynamic_cast<Kind*>(&root))
        found.push_back(node);
    for (const auto& child : root.children()) {
        const auto below = findAll<Kind>(*child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

/// The sprites whose image's name begins so.
[[nodiscard]] std::vector<engine::Sprite*> findSprites(engine::Node& root, const std::string& image);

/// The events but for the debug log, each as "kind what".
[[nodiscard]] Lines deedsIn(const std::vector<driver::Event>& events);
/// What the events of one kind say.
[[nodiscard]] Lines linesIn(const std::vector<driver::Event>& events, const std::string& kind);
