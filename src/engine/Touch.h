#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <span>

namespace engine {

struct Touch {
    /// In the view's own terms. `SceneRunner::toWindowPoint` converts it.
    Vec2 location;
};

/// All the touches of one event: at least one.
using Touches = std::span<const Touch>;

enum class TouchPhase { Began, Moved, Ended };

struct TouchListener {
    std::function<void(Touches)> began;
    std::function<void(Touches)> moved;
    std::function<void(Touches)> ended;
    bool enabled = true;
};

} // namespace engine
