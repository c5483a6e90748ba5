#pragma once

#include "engine/Geometry.h"
#include "engine/Interface.h"

#include <memory>
#include <string>

namespace engine {

/// Parts of a texture are given from (0, 0) at its lower left to (1, 1).
inline constexpr Rect wholeTexture{{0, 0}, {1, 1}};

/// A picture that can be drawn. Its pixels are the platform's business.
class Texture : public Interface {
public:
    Texture(std::string name, Size size, const Rect& inked) : name_(std::move(name)), size_(size), inked_(inked) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    /// In points.
    [[nodiscard]] Size size() const { return size_; }
    /// The part outside which all is see-through, and so is neither kept nor drawn.
    [[nodiscard]] const Rect& inked() const { return inked_; }

private:
    std::string name_;
    Size size_;
    Rect inked_;
};

using SharedTexture = std::shared_ptr<Texture>;

} // namespace engine
