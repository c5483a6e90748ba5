#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Cuts a source and its area down to the ink along one axis, and restates the source in terms of the ink.
void cutToInk(float Vec2::*axis, const Rect& ink, Rect& source, Rect& area)
{
    const float from = source.min.*axis;
    const float length = source.max.*axis - from;
    if (length == 0)
        return;

    const Rect wholeArea = area;
    for (const auto end : {&Rect::min, &Rect::max}) {
        const float cut = std::clamp((source.*end).*axis, ink.min.*axis, ink.max.*axis);
        (area.*end).*axis = std::lerp(wholeArea.min.*axis, wholeArea.max.*axis, (cut - from) / length);
        (source.*end).*axis = (cut - ink.min.*axis) / (ink.max.*axis - ink.min.*axis);
    }
}

} // namespace

void DrawList::reset(Size window)
{
    // Room for the busiest screen, so that a thing drifting into view never costs an allocation.
    batches_.reserve(64);
    quads_.reserve(512);

    window_ = window;
    batches_.clear();
    quads_.clear();
}

void DrawList::add(const SharedTexture& texture, Rect source, Rect area, const Transform& toWindow, Colour colour)
{
    cutToInk(&Vec2::x, texture->inked(), source, area);
    cutToInk(&Vec2::y, texture->inked(), source, area);
    const Rect bounds = toWindow.boundsOf(area);
    const bool hasArea = bounds.size().width > 0 && bounds.size().height > 0;
    if (colour.alpha == 0 || !hasArea || !bounds.intersects(Rect::of(window_)))
        return;

    if (batches_.empty() || batches_.back().texture != texture)
        batches_.push_back({texture, 0});
    ++batches_.back().quadCount;
    quads_.push_back({{
        {toWindow.apply(area.min), source.min, colour},
        {toWindow.apply({area.max.x, area.min.y}), {source.max.x, source.min.y}, colour},
        {toWindow.apply(area.max), source.max, colour},
        {toWindow.apply({area.min.x, area.max.y}), {source.min.x, source.max.y}, colour},
    }});
}

} // namespace engine
