#pragma once

#include "engine/Node.h"

#include <nlohmann/json.hpp>

namespace replay {

using Json = nlohmann::ordered_json;

/// A node and all below it, each in its parent's terms.
[[nodiscard]] Json describeTree(const engine::Node& node);

} // namespace replay
