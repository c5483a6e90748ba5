/*
 * Ends the day once and runs the popup that leads out of it. Full cycles come in through
 * TimerMain_CallIncrease and the clock through EndAsTimeUp; the first to finish the day goes
 * through StopPlay, whose roundOver flag refuses later progress and sends touches to TouchOnPopup.
 * From then on dayCompleted decides whether Next moves the plan on or replays the day.
 */
#include "days/ExerciseDay.h"

#include "app/DayState.h"
#include "app/SceneManager.h"
#include "engine/Engine.h"

#include <array>

using namespace engine::actions;

namespace {

constexpr float fullProgress = 100;
constexpr std::array praises{"Great.png", "Fantastic.png", "Excellent.png"};
// Window points, not design points: the bursts stay here whatever the window's size.
constexpr std::array<Vec2, 5> burstPoints{{{160, 500}, {955, 500}, {160, 150}, {955, 150}, {568, 320}}};

} // namespace

void ExerciseDay::AddPopup()
{
    dimOverlay = AddBackdrop("Back_bg.png", popupZ);
    dimOverlay->setVisible(false);

    // The panel starts at scale 0 and has no size until PopupEntrance grows it, so popupTouchPoint
    // stays empty and early taps do nothing. It shares its z with the dimmer and is added second
    // to lie in front.
    popupPanel = AddSprite("Alert_bg.png", designCentre, 0, popupZ);
    popupPanel->setVisible(false);
    popupTitle = AddPart(popupPanel, "Titme up.png", {196, 198});
    popupNextButton = AddPart(popupPanel, "BT_Next.png", {275, 90});
    popupHomeButton = AddPart(popupPanel, "BT_Home.png", {110, 90});
}

void ExerciseDay::TimerMain_CallIncrease()
{
    // A day ends only once.
    if (roundOver)
        return;

    // At 13 per cycle, seven cycles give 91 and the eighth gives 104, which EndAsCompleted cuts to
    // 100 before the bar is set below.
    progressPercent += profile.progressPerCycle;
    if (progressPercent >= fullProgress)
        EndAsCompleted();
    progressBar->setPercent(progressPercent);
}

void ExerciseDay::EndAsCompleted()
{
    progressPercent = fullProgress;
    dayCompleted = true;
    StopPlay();
    popupNextButton->setImage("BT_Next.png");
    ShowNextPraise();

    const auto bursts = [this] {
        for (const Vec2 point : burstPoints)
            CallPartical(point, "RightSel.plist");
    };
    popupPanel->run(sequence(parallel(PopupEntrance(), call(bursts)), SoundStep("object_tap.mp3")));
}

void ExerciseDay::EndAsTimeUp()
{
    StopPlay();
    popupNextButton->setImage("BT_Resert.png");
    popupTitle->setImage("Titme up.png");
    popupPanel->run(PopupEntrance());
}

// The figure's running step is left alone, because its last action gives back the touch lock that
// PlayStep took; the popup needs touches.
void ExerciseDay::StopPlay()
{
    roundOver = true;
    unschedule(clockSchedule);
    StopHints();
    dimOverlay->setVisible(true);
}

// GameOver_Index counts from 1 and wraps: 1 shows the first praise and becomes 2, while 3 shows
// the last and becomes 1. Any value outside that range leaves both the title and the counter as
// they are.
void ExerciseDay::ShowNextPraise()
{
    constexpr int praiseCount = praises.size();
    if (GameOver_Index < 1 || GameOver_Index > praiseCount)
        return;
    popupTitle->setImage(praises[GameOver_Index - 1]);
    GameOver_Index = GameOver_Index % praiseCount + 1;
}

// Its sound sets the hint blinking again, under the dimmer.
Action ExerciseDay::PopupEntrance()
{
    return sequence(show(), parallel(scaleTo(0.3s, scaleMin), SoundStep("Select_Item.mp3")));
}

void ExerciseDay::TouchOnPopup()
{
    // This screen lasts until the switch point. A second Next before then would skip a day.
    if (!popupTouchPoint || engine::runner().isSwitchPending())
        return;

    const auto isPressed = [point = *popupTouchPoint](const Sprite* button) {
        return button->boundingBox().contains(point) && button->isVisible();
    };
    if (isPressed(popupHomeButton))
        PressHome();
    else if (isPressed(popupNextButton))
        PressNext();
}

void ExerciseDay::PressHome()
{
    CallSound("BtnSound.mp3");
    SceneManager::OnChooseBunch();
    if (profile.homeHostCall)
        profile.homeHostCall();
}

void ExerciseDay::PressNext()
{
    CallSound("BtnSound.mp3");
    if (dayCompleted) {
        // The index goes up before the break starts, since the break ends by moving to the day
        // that Level_Index names.
        ++Level_Index;
        SceneManager::OnDrinkWater();
    } else {
        SceneManager::OnLevel(Level_Index);
    }
}
