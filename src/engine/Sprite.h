#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

/// An image of the package, one pixel to a point.
class Sprite final : public Node {
public:
    explicit Sprite(const std::string& image) { setImage(image); }

    /// The sprite takes the new image's size.
    void setImage(const std::string& image);
    [[nodiscard]] const SharedTexture& texture() const { return texture_; }
    void setTexture(SharedTexture texture) { texture_ = std::move(texture); }

    /// Flipping mirrors the image alone, not the children.
    [[nodiscard]] bool isFlippedX() const { return flippedX_; }
    [[nodiscard]] bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    [[nodiscard]] Size size() const override { return texture_->size(); }

private:
    void drawSelf(DrawList& list, const Transform& toWindow, float opacity) const override;

    SharedTexture texture_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
