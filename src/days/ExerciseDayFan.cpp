/*
 * Builds and runs the settings fan, a stack of buttons that slides out and folds back.
 * TouchOnSprite passes a touch here only while the round is on and neither an exercise button nor
 * the clock plate has taken it. The first button hit acts, and MenuAnimation then flips fanOpen
 * and holds the touch lock until the movement ends.
 */
#include "days/ExerciseDay.h"

#include "app/FoldingMenu.h"
#include "app/InterfaceJNI.h"
#include "app/Music.h"
#include "app/SceneManager.h"
#include "engine/Engine.h"

using namespace engine::actions;

namespace {

constexpr FoldingMenu fan{.home = {45, 595}, .spacing = {0, -80}};
constexpr double fanButtonScale = 0.7;

} // namespace

// The fan starts folded, with the settings button on top of the stack.
void ExerciseDay::AddFan()
{
    shareButton = AddSprite("BT_Share.png", fan.home, fanButtonScale);
    likeButton = AddSprite("BT_like.png", fan.home, fanButtonScale);
    musicButton = AddSprite("BT_On_Music.png", fan.home, fanButtonScale);
    backMenuButton = AddSprite("BT_BackMenu.png", fan.home, fanButtonScale);
    settingsButton = AddSprite("BT_setting.png", fan.home, fanButtonScale);
}

// The settings button is tested first, so it takes the touches on the folded stack.
void ExerciseDay::TouchOnFan()
{
    engine::Audio& audio = engine::audio();
    if (IsHit(settingsButton)) {
        // Effects are stopped before PressFanButton, because the other order would cut off the
        // press sound it plays.
        audio.stopAllEffects();
        PressFanButton(settingsButton);
        MenuAnimation();
    } else if (IsHit(likeButton)) {
        audio.stopAllEffects();
        PressFanButton(likeButton);
        MenuAnimation();
        InterfaceJNI::RateGame();
    } else if (IsHit(shareButton)) {
        audio.stopAllEffects();
        PressFanButton(shareButton);
        InterfaceJNI::Share();
        MenuAnimation();
    } else if (IsHit(backMenuButton)) {
        // This branch leaves the screen, so it does not fold the fan.
        PressFanButton(backMenuButton);
        InterfaceJNI::IntertialCall();
        SceneManager::OnChooseBunch();
    } else if (IsHit(musicButton)) {
        audio.stopAllEffects();
        // The toggle comes before SoundCheck, which picks the picture from the new music state.
        ToggleMusic();
        SoundCheck();
        PressFanButton(musicButton);
        MenuAnimation();
    }
}

// The sound goes through PlayEffect and not CallSound, so a press here does not restart the hint's
// blink.
void ExerciseDay::PressFanButton(Sprite* button)
{
    button->run(FanButtonPulse());
    PlayEffect("PlayButton.mp3");
}

Action ExerciseDay::FanButtonPulse() const
{
    return Pulse(0.15s, 0.6, fanButtonScale);
}

// The clock runs on while the fan holds the touch lock.
void ExerciseDay::MenuAnimation()
{
    TouchEnable(false);
    fanOpen = !fanOpen;

    // The last button in this array carries the unlock step, so that slot must hold a real sprite
    // or touches would stay locked.
    const FoldingMenu::Buttons buttons{backMenuButton, musicButton, likeButton, shareButton};
    if (fanOpen) {
        settingsButton->run(FanButtonPulse());
        fan.Open(*this, buttons, UnlockStep());
    } else {
        fan.Fold(*this, buttons, UnlockStep());
    }
}

// Also called from init, because the music may already be off when the day opens. It needs the
// button that AddFan makes.
void ExerciseDay::SoundCheck()
{
    musicButton->setImage(IsMusicOn() ? "BT_On_Music.png" : "BT_Off_Music.png");
}
