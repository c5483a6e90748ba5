#pragma once

#include "app/SceneLayer.h"
#include "days/LevelProfile.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"

/// One day of the plan: each tap moves the figure one step of her exercise, each full cycle fills the bar a little, and
/// the bar has to be full before the clock runs out. Each section below has a source file of its own.
class ExerciseDay : public SceneLayer {
public:
    bool init() override;

    /// Also restarts the hint's blink, so the hint shows only once the day has been quiet for a second.
    void CallSound(const char* file) override;

protected:
    explicit ExerciseDay(const LevelProfile& profile);

private:
    enum class MovePhase { Up, Down };

    static constexpr double exerciseButtonScale = 0.8;
    static constexpr int popupZ = 100;

    // Layout
    void AddProgressBar();
    void AddElement(DayElement element);
    void AddDayBadge();
    void AddShadow();
    void AddEyeOverlay();
    static Sprite* AddPart(Sprite* parent, const char* image, Vec2 localPoint);
    static engine::Label* AddLabel(Sprite* plate, const std::string& text, int size, Vec2 localPoint,
                                   engine::Colour colour);

    // Taps
    void BeforeHitTests(Vec2 windowPoint) override;
    void TouchOnSprite() override;
    [[nodiscard]] bool TouchOnExerciseButtons();
    void TapSingleButton();
    void TapUp();
    void TapDown();
    void PlayStep(Sprite* button, Sprite* hint, FrameGroup frames);
    void EndCycle();
    void StopHints();
    void RestartHintBlink();

    // Clock
    void StartClock();
    void TimerMain_Clock();
    void SpeakVoiceCue();

    // Ending
    void AddPopup();
    void TimerMain_CallIncrease();
    void EndAsCompleted();
    void EndAsTimeUp();
    void StopPlay();
    void ShowNextPraise();
    [[nodiscard]] Action PopupEntrance();
    void TouchOnPopup();
    void PressHome();
    void PressNext();

    // Fan
    void AddFan();
    void TouchOnFan();
    void PressFanButton(Sprite* button);
    [[nodiscard]] Action FanButtonPulse() const;
    void MenuAnimation();
    void SoundCheck();

    const LevelProfile& profile;

    float progressPercent = 0;
    /// The last touch-down in the popup panel's own coordinates. There is none while the panel has no size.
    std::optional<Vec2> popupTouchPoint;
    /// One more than the number of frame groups that the figure has moved from her first frame.
    int tapStep = 1;
    /// Which of the two buttons is due. A day with a single button has no use for it.
    MovePhase movePhase = MovePhase::Up;
    const bool tapEnabled = true;
    /// Where the fan is, or is heading.
    bool fanOpen = false;
    int clockMinutes = 1;
    int clockSeconds = 5;
    int secondsLeft = 65;
    engine::ScheduleHandle clockSchedule;
    bool roundOver = false;
    bool dayCompleted = false;

    Sprite* background = nullptr;
    Sprite* progressFrame = nullptr;
    Sprite* progressFillSource = nullptr;
    engine::ProgressBar* progressBar = nullptr;
    Sprite* clockPlate = nullptr;
    engine::Label* minutesLabel = nullptr;
    engine::Label* secondsLabel = nullptr;
    Sprite* dayBadge = nullptr;
    engine::Label* dayLabel = nullptr;
    Sprite* figure = nullptr;

    // Null on a day that does not have them.
    Sprite* eyeOverlay = nullptr;
    Sprite* shadow = nullptr;
    Sprite* rug = nullptr;
    Sprite* moveButton = nullptr;
    Sprite* moveHint = nullptr;
    Sprite* upButton = nullptr;
    Sprite* upHint = nullptr;
    Sprite* downButton = nullptr;
    Sprite* downHint = nullptr;

    Sprite* dimOverlay = nullptr;
    Sprite* popupPanel = nullptr;
    Sprite* popupTitle = nullptr;
    Sprite* popupNextButton = nullptr;
    Sprite* popupHomeButton = nullptr;

    Sprite* settingsButton = nullptr;
    Sprite* backMenuButton = nullptr;
    Sprite* musicButton = nullptr;
    Sprite* likeButton = nullptr;
    Sprite* shareButton = nullptr;
};
