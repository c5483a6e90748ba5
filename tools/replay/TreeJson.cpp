/*
 * Turns a node and its descendants into nested JSON objects by recursion. Each object gets the
 * values common to all nodes, then those of the first type that matches, then its children in the
 * order the node gives them.
 */
#include "TreeJson.h"

#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"

namespace replay {

Json describeTree(const engine::Node& node)
{
    Json json{{"x", node.position().x},      {"y", node.position().y},
              {"scaleX", node.scale().x},    {"scaleY", node.scale().y},
              {"rotation", node.rotation()}, {"opacity", node.opacity()},
              {"visible", node.isVisible()}, {"z", node.z()}};

    // The first match wins, so a type derived from another in this chain must be tested before it.
    // A node of some other type keeps just the common keys.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        json["image"] = sprite->texture()->name();
        json["flipX"] = sprite->isFlippedX();
        json["flipY"] = sprite->isFlippedY();
    } else if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        json["text"] = label->text();
    } else if (const auto* bar = dynamic_cast<const engine::ProgressBar*>(&node)) {
        json["percent"] = bar->percent();
    } else if (const auto* burst = dynamic_cast<const engine::ParticleSystem*>(&node)) {
        json["particles"] = burst->file();
    }

    // This reference points into json, whose ordered storage is a vector, so adding another key to
    // json after this line could leave it dangling. A leaf gets an empty array.
    Json& children = json["children"] = Json::array();
    for (const auto& child : node.children())
        children.push_back(describeTree(*child));
    return json;
}

} // namespace replay
