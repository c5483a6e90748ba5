#pragma once

#include "app/FoldingMenu.h"
#include "app/SceneLayer.h"

#include <array>

/// The break between two days: wipe her face with the towel, then bring the bottle to her lips.
class DrinkWater : public SceneLayer {
public:
    bool init() override;

protected:
    // Idle: a fly-out menu, in DrinkWaterFlyOut.cpp. The break creates none of its items.
    void MenuAnimation();
    Node* menuToggle = nullptr;
    FoldingMenu::Buttons menuItems{};
    bool menuOpen = false;

private:
    enum class BreakStage { AwaitTowel, TowelHeld, AwaitBottle, BottleHeld, Drinking, Finished };

    static constexpr int dropCount = 7;

    void AddButtons();
    void AddGirl();
    void AddBottle();
    void AddDrops();
    void StartBlinking();
    void Offer(Sprite* button);

    void LogTouch(Vec2 windowPoint) const override;
    void TouchOnSprite() override;
    void TouchMoved(Vec2 layerPoint) override;
    void Take(Sprite* item, Sprite* button);

    void DragTowel(Vec2 point);
    void WipeOneDrop();
    void FinishWiping();

    void DragBottle(Vec2 point);
    void StartDrinking();
    void CompleteTaskCall();
    void Celebrate(Vec2 firstBurst, Vec2 secondBurst);
    /// On to the day that `Level_Index` names, or to the chooser once the plan is done.
    static void Sche_Play();

    BreakStage breakStage = BreakStage::AwaitTowel;
    std::array<int, dropCount> dropOpacity{};

    Sprite* background = nullptr;
    Sprite* waterButton = nullptr;
    Sprite* towelButton = nullptr;
    Sprite* towel = nullptr;
    Sprite* bottle = nullptr;
    Sprite* girl = nullptr;
    Sprite* girlEyes = nullptr;
    Sprite* girlLips = nullptr;
    /// Unseen hit areas: her lips, and the tip of the bottle's straw.
    Sprite* lipsTarget = nullptr;
    Sprite* bottleMouth = nullptr;
    std::array<Sprite*, dropCount> fallingDrops{};
    /// Hidden hit boxes that stay where the drops first appear. The towel is tested against these alone.
    std::array<Sprite*, dropCount> SP_WaterDrop{};
};
