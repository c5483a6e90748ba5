/*
 * Works on a screen from outside, through a reference to its layer, so the screen must outlive the
 * toolkit. An `IdleVariant` supplies what differs between screens: two star positions and the
 * switch made by `OnPlay`. The sound members share the stored music setting with the rest of the
 * game, and redraw the sound item from it after each change.
 */
#include "app/idle/IdleToolkit.h"

#include "app/Music.h"
#include "app/SceneManager.h"
#include "engine/Engine.h"

using namespace engine::actions;

namespace {

void SetImages(std::optional<MenuItem>& item, const char* image)
{
    // The whole item is replaced, which also destroys its two former sprites, so no pointer to
    // them may be kept.
    if (item)
        item = MenuItem{std::make_unique<Sprite>(image), std::make_unique<Sprite>(image)};
}

} // namespace

IdleVariant IdleVariant::OfMainMenu()
{
    return {.playSwitch = SceneManager::OnMainMenu};
}

IdleVariant IdleVariant::OfChooseBunch()
{
    return {.eighthStar = {56000, 520}, .playSwitch = nullptr};
}

IdleVariant IdleVariant::OfDay(int day)
{
    // The day is captured by value, because the switch is called long after this function has
    // returned.
    return {.seventhStar = {390, 400}, .eighthStar = {560, 420}, .playSwitch = [day] { SceneManager::OnLevel(day); }};
}

void IdleToolkit::MoveSpriteRepeatForever(Vec2 first, Vec2 second, Sprite* sprite, bool flipped, float seconds) const
{
    sprite->setFlippedX(flipped);
    // Earlier actions are stopped first, or an older move would compete with the new one for the
    // position. The first leg starts from wherever the sprite stands and also takes `seconds`.
    sprite->stopAllActions();
    sprite->setVisible(true);
    sprite->run(repeatForever(sequence(moveTo(Seconds{seconds}, layer.GetPositionMin(first)),
                                       moveTo(Seconds{seconds}, layer.GetPositionMin(second)))));
}

void IdleToolkit::MoveSprite(Vec2 designPoint, Sprite* sprite, float seconds) const
{
    sprite->stopAllActions();
    sprite->run(moveTo(Seconds{seconds}, layer.GetPositionMin(designPoint)));
}

void IdleToolkit::Update_Ads() const
{
    const std::initializer_list<Sparkle> stars{
        {{55, 955}, 0s},    {{148, 840}, 0s},   {{440, 850}, 0.3s},          {{625, 880}, 0.2s},
        {{200, 600}, 0.5s}, {{385, 730}, 0.2s}, {variant.seventhStar, 0.8s}, {variant.eighthStar, 0.4s},
        {{125, 265}, 0.7s}, {{590, 110}, 0.5s}, {{700, 515}, 0.3s},          {{70, 665}, 0.7s},
        {{140, 260}, 0.2s}, {{605, 275}, 0.5s}, {{390, 420}, 0.3s},
    };
    for (const auto& [point, wait] : stars)
        layer.AddSprite("Star1.png", point, 0)->run(layer.Twinkle(wait));
}

void IdleToolkit::StarAnimation()
{
    // The flag turns even while there is no start item, so an item added later may begin with
    // either look.
    startItemToggled = !startItemToggled;
    SetImages(startItem, startItemToggled ? "start-o.png" : "start-h.png");
}

void IdleToolkit::OnSound(Node* /*sender*/)
{
    SceneLayer::PlayEffect("PlayButton.mp3");
    ToggleMusic();
    ShowMusicSetting();
}

void IdleToolkit::SoundCheck()
{
    if (!IsMusicOn())
        engine::audio().pauseMusic();
    else if (!engine::audio().isMusicPlaying())
        PlayMusic();
    ShowMusicSetting();
}

void IdleToolkit::ShowMusicSetting()
{
    SetImages(soundItem, IsMusicOn() ? "SoundOn_N.png" : "SoundOff_N.png");
}

void IdleToolkit::OnPlay(Node* /*sender*/) const
{
    SceneLayer::PlayEffect("BtnSound.mp3");
    // An empty switch, as for the choice of bunches, leaves just the sound.
    if (variant.playSwitch)
        variant.playSwitch();
}

void IdleToolkit::CompleteTaskCallBackBG() const
{
    layer.TouchEnable(false);
}

void IdleToolkit::menuCloseCallback(Node* /*sender*/)
{
    engine::runner().end();
}

void SceneManager::menuCloseCallback(Node* sender)
{
    IdleToolkit::menuCloseCallback(sender);
}
