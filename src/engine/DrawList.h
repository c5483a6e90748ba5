#pragma once

#include "engine/Colour.h"
#include "engine/Geometry.h"
#include "engine/Texture.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

/// One frame's picture, back to front. Two equal lists look the same.
class DrawList {
public:
    struct Vertex {
        Vec2 position; ///< A window point.
        Vec2 source;   ///< In the texture's inked part, from (0, 0) at its lower left to (1, 1).
        Colour colour;

        friend bool operator==(const Vertex&, const Vertex&) = default;
    };

    /// Corners in order round the edge.
    using Quad = std::array<Vertex, 4>;

    /// A run of quads with one texture. Sharing the texture keeps its address from being reused, which would make
    /// two different pictures compare equal.
    struct Batch {
        SharedTexture texture;
        std::size_t quadCount = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    /// Empties the list, keeping its memory, for a picture of the given size.
    void reset(Size window);

    /// Draws the `source` part of a texture onto `area`, unless none of it would be seen. A source whose
    /// corners are swapped is drawn mirrored.
    void add(const SharedTexture& texture, Rect source, Rect area, const Transform& toWindow, Colour colour);

    [[nodiscard]] Size window() const { return window_; }
    [[nodiscard]] std::span<const Quad> quads() const { return quads_; }
    [[nodiscard]] std::span<const Batch> batches() const { return batches_; }

    friend bool operator==(const DrawList&, const DrawList&) = default;

private:
    Size window_;
    std::vector<Batch> batches_;
    std::vector<Quad> quads_;
};

} // namespace engine
