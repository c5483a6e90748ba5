#pragma once

#include "engine/Interface.h"

namespace engine {

class Layer;

/// Hears of the engine's doings that no platform service sees.
class Observer : public Interface {
public:
    virtual void sceneEntered(const Layer& layer) = 0;
    virtual void texturesPurged() = 0;
};

} // namespace engine
