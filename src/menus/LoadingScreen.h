#pragma once

#include "app/SceneLayer.h"

/// The first screen: the logo for a moment, then the title screen.
class LoadingScreen final : public SceneLayer {
public:
    bool init() override;

private:
    static void CallMainMenu();
    /// A tap does not shorten the wait.
    void TouchOnSprite() override {}

    Sprite* background = nullptr;
    Sprite* title = nullptr;
};
