#include "days/ExerciseDay.h"

using namespace engine::actions;

void ExerciseDay::BeforeHitTests(Vec2 windowPoint)
{
    popupTouchPoint = popupPanel->toLocal(windowPoint);
}

void ExerciseDay::TouchOnSprite()
{
    if (roundOver)
        TouchOnPopup();
    else if (!TouchOnExerciseButtons() && !IsHitAndVisible(clockPlate))
        TouchOnFan();
}

// A button that is not due still takes the touch.
bool ExerciseDay::TouchOnExerciseButtons()
{
    if (profile.controlVariant == ControlVariant::SingleButton) {
        if (!IsHitAndVisible(moveButton))
            return false;
        if (tapEnabled)
            TapSingleButton();
    } else if (IsHitAndVisible(upButton)) {
        if (tapEnabled && movePhase == MovePhase::Up)
            TapUp();
    } else if (IsHitAndVisible(downButton)) {
        if (tapEnabled && movePhase == MovePhase::Down)
            TapDown();
    } else {
        return false;
    }
    return true;
}

void ExerciseDay::TapSingleButton()
{
    PlayStep(moveButton, moveHint, profile.frameGroups[tapStep - 1]);
    if (++tapStep > std::ssize(profile.frameGroups)) {
        tapStep = 1;
        EndCycle();
    }
}

void ExerciseDay::TapUp()
{
    PlayStep(upButton, upHint, profile.frameGroups[tapStep - 1]);
    if (++tapStep > std::ssize(profile.frameGroups)) {
        movePhase = MovePhase::Down;
        // The turn earns no progress. Its sound moves the blink to the other button.
        run(SoundStep("particle.mp3"));
    }
}

void ExerciseDay::TapDown()
{
    --tapStep;
    PlayStep(downButton, downHint, profile.frameGroups[tapStep - 1].Backwards());
    if (tapStep == 1) {
        movePhase = MovePhase::Up;
        EndCycle();
    }
}

void ExerciseDay::PlayStep(Sprite* button, Sprite* hint, FrameGroup frames)
{
    CallSound("popup_show.mp3");
    for (Sprite* pressed : {button, hint})
        pressed->run(Pulse(0.1s, 0.65, exerciseButtonScale));

    TouchEnable(false);
    // Reading all of a step's images at the tap would crowd them into one frame.
    figure->run(sequence(animate(0.1s, FigureImages(profile.frameFamily, frames), Loading::WhenDue), UnlockStep()));
}

// As an action the progress step comes before the next frame's clock tick, so a last-moment cycle still counts.
void ExerciseDay::EndCycle()
{
    run(sequence(SoundStep("particle.mp3"), call([this] { TimerMain_CallIncrease(); })));
}

void ExerciseDay::CallSound(const char* file)
{
    SceneLayer::CallSound(file);
    RestartHintBlink();
}

void ExerciseDay::StopHints()
{
    for (Sprite* hint : {moveHint, upHint, downHint}) {
        if (hint) {
            hint->stopAllActions();
            hint->setVisible(false);
        }
    }
}

void ExerciseDay::RestartHintBlink()
{
    StopHints();
    Sprite* dueHint = profile.controlVariant == ControlVariant::SingleButton ? moveHint
                      : movePhase == MovePhase::Up                           ? upHint
                                                                             : downHint;
    dueHint->run(repeatForever(sequence(hide(), delay(1s), show(), delay(1s))));
}
