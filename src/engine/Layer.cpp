/*
 * Holds a layer's one touch listener, passes touches to the handler for their phase, and refuses
 * to set up without a window.
 */
#include "engine/Layer.h"

#include "engine/Engine.h"

namespace engine {

bool Layer::init()
{
    const Size window = runner().windowSize();
    return window.width > 0 && window.height > 0;
}

TouchListener* Layer::listen(TouchListener listener)
{
    listener_ = std::move(listener);
    // Points to the member itself, so a later listen() replaces what earlier callers see through
    // it.
    return &listener_;
}

void Layer::deliver(TouchPhase phase, Touches touches) const
{
    const auto& handler = phase == TouchPhase::Began   ? listener_.began
                          : phase == TouchPhase::Moved ? listener_.moved
                                                       : listener_.ended;
    if (listener_.enabled && handler && !touches.empty())
        handler(touches);
}

} // namespace engine
