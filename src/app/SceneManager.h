#pragma once

#include "engine/Layer.h"

/// Every change of screen after launch. A switch builds its screen at once, and the engine shows it from the next
/// switch point, so the caller always runs to its end first.
class SceneManager final : public engine::Layer {
public:
    static void OnMainMenu();
    static void OnChooseBunch();
    static void OnDrinkWater();

    static void OnLevel_1();
    static void OnLevel_2();
    static void OnLevel_3();
    static void OnLevel_4();
    static void OnLevel_5();
    static void OnLevel_6();
    static void OnLevel_7();
    static void OnLevel_8();
    static void OnLevel_9();
    static void OnLevel_10();
    /// The switch to that day. A number that is no day of the plan switches nowhere.
    static void OnLevel(int day);

    /// Without a layer it logs an error, and the running screen stays.
    static void go(std::unique_ptr<engine::Layer> layer);

    /// Idle: see idle/IdleToolkit.h.
    static void menuCloseCallback(engine::Node* sender);
};
