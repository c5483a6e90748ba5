#pragma once

#include "app/SceneLayer.h"

#include <optional>

/// A button with one image at rest and one for while it is held. No screen creates one.
struct MenuItem {
    std::unique_ptr<Sprite> normal;
    std::unique_ptr<Sprite> selected;
};

/// Where the screens' idle members differ. The defaults serve the loading screen and the break.
struct IdleVariant {
    Vec2 seventhStar{390, 500};
    Vec2 eighthStar{560, 520};
    /// The switch that `OnPlay` makes, if any.
    std::function<void()> playSwitch;

    [[nodiscard]] static IdleVariant OfMainMenu();
    [[nodiscard]] static IdleVariant OfChooseBunch();
    [[nodiscard]] static IdleVariant OfDay(int day);
};

/// The members of the scene toolkit that no event, timer or other member invokes. They work on any screen, and stand
/// apart from SceneLayer so that nobody who reads a live screen has to step over them.
class IdleToolkit {
public:
    explicit IdleToolkit(SceneLayer& layer, IdleVariant variant = {}) : layer(layer), variant(std::move(variant)) {}

    /// Sends the sprite to and fro between two design points.
    void MoveSpriteRepeatForever(Vec2 first, Vec2 second, Sprite* sprite, bool flipped, float seconds) const;
    void MoveSprite(Vec2 designPoint, Sprite* sprite, float seconds) const;
    /// Fifteen stars twinkle once, and stay on the layer at scale 0.
    void Update_Ads() const;
    /// Flips the start item between its two looks.
    void StarAnimation();
    /// Toggles the music, and shows that on the sound item.
    void OnSound(Node* sender);
    /// The menus' form: brings the music and the sound item into line with the setting.
    void SoundCheck();
    void OnPlay(Node* sender) const;
    void CompleteTaskCallBackBG() const;
    static void menuCloseCallback(Node* sender);

    // These do nothing. Where a screen has a live member of the same name, that one is its own.
    static void Sche_Play() {}
    static void Intertial_Interval() {}
    static void FarmChangeTexture() {}
    static void BubbleAdd() {}
    static void CallUpDown() {}
    static void CallNextLevel() {}
    static void CompleteTaskCall() {}
    static void TimerMain_Call() {}

    // While an item is absent, the steps that would change it are skipped.
    std::optional<MenuItem> startItem;
    std::optional<MenuItem> soundItem;

private:
    void ShowMusicSetting();

    SceneLayer& layer;
    IdleVariant variant;
    bool startItemToggled = false;
};
