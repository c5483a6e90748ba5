/*
 * Builds the screen from the common parts and the day's profile. init adds the backdrop, clock
 * plate and bar, then walks childOrder, which settles both which elements exist and how they
 * overlap; members for elements left out stay null. Clock, popup, hint blink and fan follow, each
 * relying on sprites made before it.
 */
#include "days/ExerciseDay.h"

using namespace engine::actions;

// Bursts fall in front of the popup.
ExerciseDay::ExerciseDay(const LevelProfile& profile) : SceneLayer(popupZ + 50), profile(profile) {}

bool ExerciseDay::init()
{
    if (!SceneLayer::init())
        return false;

    background = AddBackdrop("BG_Playarea.png");
    clockPlate = AddSprite("timer.png", {1043, 595});
    AddProgressBar();
    for (const DayElement element : profile.childOrder)
        AddElement(element);
    // Needs clockPlate, which becomes the parent of the two clock labels.
    StartClock();
    AddPopup();
    // Comes after the childOrder loop, because it runs an action on the due hint, which must exist
    // by then.
    RestartHintBlink();
    AddFan();
    SoundCheck();
    profile.bannerOnEntry();
    return true;
}

void ExerciseDay::AddProgressBar()
{
    progressFrame = AddSprite("Bar.png", {298, 605}, 0.75);
    // It only lends the bar its image, so it is parked far out of sight.
    progressFillSource = AddPart(progressFrame, "Bar1.png", {100000, 20});

    // Takes its image from the parked sprite, so that one has to be made first. The settings below
    // let only the width change, growing from the left edge.
    progressBar = progressFrame->add(std::make_unique<engine::ProgressBar>(*progressFillSource));
    progressBar->setAnchor({0, 0});
    progressBar->setChangeRate({1, 0});
    progressBar->setMidpoint({0, 0});
    progressBar->setPercent(progressPercent);
}

void ExerciseDay::AddElement(DayElement element)
{
    // Buttons and hints share one column and one scale. PlayStep passes the same scale constant to
    // its pulse, so the two must change together.
    const auto control = [this](const char* image, float y) {
        return AddSprite(image, {1065, y}, exerciseButtonScale);
    };
    switch (element) {
    case DayElement::dayBadge: AddDayBadge(); break;
    case DayElement::moveButton: moveButton = control("BT_Move.png", 320); break;
    case DayElement::moveHint: moveHint = control("BT_Move1.png", 320); break;
    case DayElement::upButton: upButton = control("BT_UP.png", 360); break;
    case DayElement::downButton: downButton = control("BT_doun.png", 230); break;
    case DayElement::upHint:
        upHint = control("BT_ arrow.png", 365);
        // Both hints use one arrow picture, turned over here for the upward one.
        upHint->setFlippedY(true);
        break;
    case DayElement::downHint: downHint = control("BT_ arrow.png", 230); break;
    case DayElement::shadow:
        // Listing the shadow in childOrder is not enough: the profile's flag must be set too. The
        // rug and the eye overlay work the same way, the rug through its optional height.
        if (profile.hasShadow)
            AddShadow();
        break;
    case DayElement::rug:
        if (profile.rugY)
            rug = AddSprite("Rug.png", {568, *profile.rugY});
        break;
    case DayElement::figure: figure = AddSprite(FigureImage(profile.frameFamily, "1"), profile.figurePosition); break;
    case DayElement::eyeOverlay:
        if (profile.hasEyeOverlay)
            AddEyeOverlay();
        break;
    }
}

void ExerciseDay::AddDayBadge()
{
    dayBadge = AddSprite("Day.png", {850, 595});
    dayLabel = AddLabel(dayBadge, std::to_string(profile.dayNumber), 40, {profile.dayLabelX, 30}, {106, 0, 210});
}

void ExerciseDay::AddShadow()
{
    shadow = AddSprite("Shadow.png", {566, 16});
    // AddSprite takes a single scale, so the uneven pair is set afterwards.
    shadow->setScale({Scaled(0.5), scaleMin});
}

void ExerciseDay::AddEyeOverlay()
{
    const std::string open = FigureImage(profile.frameFamily, "eye");
    // The overlay sits at the centre and does not follow figurePosition. Days 3 and 8, which use
    // it, keep the default position; a day that moves the figure would have to move the eyes as
    // well.
    eyeOverlay = AddSprite(open, designCentre);
    eyeOverlay->run(EyeBlink(0.4s, open, FigureImage(profile.frameFamily, "eye1")));
}

// The parent owns the part, and the returned pointer is only borrowed. The position is in the
// parent's own coordinates, so the part moves and scales with it.
Sprite* ExerciseDay::AddPart(Sprite* parent, const char* image, Vec2 localPoint)
{
    Sprite* part = parent->add(std::make_unique<Sprite>(image));
    part->setPosition(localPoint);
    return part;
}

engine::Label* ExerciseDay::AddLabel(Sprite* plate, const std::string& text, int size, Vec2 localPoint,
                                     engine::Colour colour)
{
    engine::Label* label = plate->add(std::make_unique<engine::Label>(text, engine::Font{"20THBOLD_0.TTF", size}), 1);
    label->setPosition(localPoint);
    label->setColour(colour);
    return label;
}
