/*
 * Turns nodes and events into plain lists and text that tests can compare. The point's output
 * lives in the engine's namespace so that the test library finds it, and tests compare its exact
 * form, such as "(100, 300)".
 */
#include "support/Inspection.h"

std::ostream& engine::operator<<(std::ostream& out, Vec2 point)
{
    return out << '(' << point.x << ", " << point.y << ')';
}

std::vector<engine::Sprite*> findSprites(engine::Node& root, const std::string& image)
{
    auto sprites = findAll<engine::Sprite>(root);
    std::erase_if(sprites, [&](const engine::Sprite* sprite) { return !sprite->texture()->name().starts_with(image); });
    return sprites;
}

Lines deedsIn(const std::vector<driver::Event>& events)
{
    Lines deeds;
    for (const driver::Event& event : events) {
        // An event without details gives its kind alone, as in "purge" and not "purge ".
        if (event.kind != "log")
            deeds.push_back(event.what.empty() ? event.kind : event.kind + " " + event.what);
    }
    return deeds;
}

Lines linesIn(const std::vector<driver::Event>& events, const std::string& kind)
{
    Lines lines;
    for (const driver::Event& event : events) {
        if (event.kind == kind)
            lines.push_back(event.what);
    }
    return lines;
}
