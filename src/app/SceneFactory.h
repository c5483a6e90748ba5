#pragma once

#include "engine/Scene.h"

#include <memory>
#include <new>

/// The factory of every screen: allocates, constructs, then initialises. Null if either phase fails.
template <std::derived_from<engine::Layer> Screen>
[[nodiscard]] std::unique_ptr<Screen> CreateLayer()
{
    std::unique_ptr<Screen> layer(new (std::nothrow) Screen());
    if (!layer || !layer->init())
        return nullptr;
    return layer;
}

/// A new scene around a new layer of the screen. Null if there is no layer.
template <std::derived_from<engine::Layer> Screen>
[[nodiscard]] std::unique_ptr<engine::Scene> CreateScene()
{
    auto layer = CreateLayer<Screen>();
    if (!layer)
        return nullptr;
    return std::make_unique<engine::Scene>(std::move(layer));
}
