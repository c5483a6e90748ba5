#pragma once

#include "engine/Sprite.h"

namespace engine {

/// Shows as much of a sprite's image as a percentage says. The image is cut, never squeezed.
class ProgressBar final : public Node {
public:
    explicit ProgressBar(const Sprite& source) : texture_(source.texture()) {}

    [[nodiscard]] float percent() const { return percent_; }
    /// Held between 0 and 100.
    void setPercent(float percent);
    /// The point that the bar grows from, as a share of the image.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// For each axis: 1 if it follows the percentage, 0 if it is always whole.
    void setChangeRate(Vec2 rate) { changeRate_ = rate; }

    [[nodiscard]] Size size() const override { return texture_->size(); }

private:
    void drawSelf(DrawList& list, const Transform& toWindow, float opacity) const override;

    SharedTexture texture_;
    float percent_ = 0;
    Vec2 midpoint_{0.5F, 0.5F};
    Vec2 changeRate_{1, 1};
};

} // namespace engine
