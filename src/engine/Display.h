#pragma once

#include "engine/DrawList.h"
#include "engine/Interface.h"

#include <string>

namespace engine {

/// The least that the drawing surface must have, in bits per pixel.
struct SurfaceAttributes {
    int redBits = 5;
    int greenBits = 6;
    int blueBits = 5;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;

    friend bool operator==(const SurfaceAttributes&, const SurfaceAttributes&) = default;
};

/// Where the picture is shown and touches come from.
class View : public Interface {
public:
    /// In points. It stays the same when the player resizes the window.
    [[nodiscard]] virtual Size size() const = 0;
    [[nodiscard]] virtual Vec2 toWindowPoint(Vec2 touchLocation) const = 0;

    /// True when the last picture is lost or no longer fits, so that even an equal one has to be drawn.
    [[nodiscard]] virtual bool needsRedraw() const = 0;
    virtual void present(const DrawList& list) = 0;
    /// Shows a line about the frame rate. The empty text takes it away.
    virtual void showStatistics(const std::string& text) = 0;
};

class Display : public Interface {
public:
    /// The view lives as long as this display.
    virtual View& openView(const std::string& title, const SurfaceAttributes& surface) = 0;
};

} // namespace engine
