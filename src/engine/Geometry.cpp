/*
 * Does the arithmetic of affine maps: builds them from a pivot, position, scale and turn, chains
 * them, undoes them for a point and finds the bounds of a mapped box.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Transform Transform::place(Vec2 pivot, Vec2 position, Vec2 scale, float rotation)
{
    const float cosine = std::cos(toRadians(rotation));
    const float sine = std::sin(toRadians(rotation));
    // With y upwards this turns clockwise: at 90 degrees the x axis becomes (0, -1), pointing
    // down.
    Transform map{Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, {}};
    // The origin is still zero here, so apply() only scales and turns the pivot. At scale 2
    // without a turn, pivot (10, 5) gives (20, 10), and position (100, 50) then needs the origin
    // (80, 40).
    map.origin = position - map.apply(pivot);
    return map;
}

std::optional<Vec2> Transform::undo(Vec2 point) const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Rejects zero, and also subnormal, infinite and NaN values, which would spoil the division.
    if (!std::isnormal(determinant))
        return std::nullopt;

    const Vec2 offset = point - origin;
    return Vec2{(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
                (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
}

Rect Transform::boundsOf(const Rect& box) const
{
    Rect bounds{apply(box.min), apply(box.min)};
    for (const Vec2 corner : {apply({box.max.x, box.min.y}), apply(box.max), apply({box.min.x, box.max.y})}) {
        bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
        bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
    }
    return bounds;
}

Transform Transform::after(const Transform& inner) const
{
    // Axes are directions, so only the inner origin goes through apply(), which adds this map's
    // own origin.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

float toRadians(float degrees)
{
    return degrees * (std::numbers::pi_v<float> / 180);
}

} // namespace engine
