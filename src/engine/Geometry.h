#pragma once

#include <optional>

namespace engine {

/// A point, an offset or a pair of factors. y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend bool operator==(Vec2, Vec2) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend bool operator==(Size, Size) = default;
};

/// An axis-aligned box. Its edges belong to it.
struct Rect {
    Vec2 min;
    Vec2 max;

    [[nodiscard]] static Rect of(Size size) { return {{}, {size.width, size.height}}; }

    [[nodiscard]] Size size() const { return {max.x - min.x, max.y - min.y}; }
    [[nodiscard]] bool contains(Vec2 point) const { return intersects({point, point}); }
    [[nodiscard]] bool intersects(const Rect& other) const
    {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales and turns (in degrees, clockwise) about `pivot`, and puts that pivot at `position`.
    [[nodiscard]] static Transform place(Vec2 pivot, Vec2 position, Vec2 scale, float rotation);

    [[nodiscard]] Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }

    /// The point that maps to `point`. A map that scales by zero has none.
    [[nodiscard]] std::optional<Vec2> undo(Vec2 point) const;

    /// The smallest box around the image of `box`.
    [[nodiscard]] Rect boundsOf(const Rect& box) const;

    /// The map that applies `inner` first.
    [[nodiscard]] Transform after(const Transform& inner) const;
};

[[nodiscard]] float toRadians(float degrees);

} // namespace engine
