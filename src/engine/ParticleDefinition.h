#pragma once

#include "engine/Colour.h"

#include <string>
#include <vector>

namespace engine {

/// A burst, as its file describes it. Times are in seconds, lengths in points, angles in degrees.
struct ParticleDefinition {
    /// Each particle draws its own value between the two ends.
    struct Range {
        float low = 0;
        float high = 0;
    };

    std::string image; ///< A row of equal cells, one shape in each.
    int cells = 1;
    int count = 0;
    std::vector<Colour> colours; ///< Never empty.
    Range delay;
    Range lifetime;
    Range direction; ///< Anticlockwise from the right.
    Range speed;
    Range size;
    Range spin;   ///< Per second.
    Range tumble; ///< Per second: the turn about its own width that makes paper flutter.
    float gravity = 0;
    float drag = 1; ///< Above zero. Speed falls to about a third in 1 / drag seconds.
};

} // namespace engine
