#pragma once

#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

/// The root of a screen's tree, and the one node that hears touches.
class Layer : public Node {
public:
    /// The second phase of creation. It fails when there is no window to lay anything out in.
    [[nodiscard]] virtual bool init();

    /// The listener hears touches from the moment this layer's scene runs.
    TouchListener* listen(TouchListener listener);
    void deliver(TouchPhase phase, Touches touches) const;

private:
    TouchListener listener_;
};

} // namespace engine
