/*
 * Runs the break between days as two tasks: wiping the drops off with the towel, then bringing the
 * bottle to the lips. `breakStage` leads through them, from `TowelHeld` through `AwaitBottle`,
 * `BottleHeld` and `Drinking` to `Finished`. A touch on a lit button puts its item in hand, and
 * moves then drag the item and test what it meets. After the drink, timed steps celebrate and go
 * on to the screen that `Level_Index` calls for.
 */
#include "break/DrinkWater.h"

#include "app/DayState.h"
#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/Engine.h"

#include <algorithm>

using namespace engine::actions;

namespace {

// Below `litOpacity`, so the water button does not answer until `FinishWiping` offers it.
constexpr std::uint8_t notYetOpacity = 210;
// 254 looks fully opaque, but only 255 answers a touch.
constexpr std::uint8_t usedUpOpacity = 254;
constexpr double buttonScale = 0.85;

constexpr int wetOpacity = 255;
constexpr int opacityPerWipe = 60;

constexpr Vec2 lips{574, 192};
constexpr Vec2 strawTipFromBottle{225, 95};

/// A drop runs straight down from `start`, and on later falls from `restartY`.
struct DropTrack {
    // The first track falls from 395 to 255, then starts each later round at 415. With 2.25 s of
    // fall, two jumps of 0.01 s and a pause of 0.4 s, a round lasts 2.67 s.
    Vec2 start;
    Seconds fallTime{};
    float endY = 0;
    float restartY = 0;
    Seconds pause{};
};

constexpr auto dropTracks = std::to_array<DropTrack>({
    {{490, 395}, 2.25s, 255, 415, 0.4s},
    {{580, 425}, 2.25s, 265, 465, 0.8s},
    {{588, 332}, 2.25s, 222, 352, 1.2s},
    {{480, 260}, 2.25s, 170, 290, 1.6s},
    {{522, 188}, 0.75s, 138, 210, 2.0s},
    {{630, 242}, 0.75s, 192, 242, 0.6s},
    {{650, 195}, 0.75s, 155, 195, 1.0s},
});

// A wiped drop goes on falling, unseen.
Action FallLoop(const SceneLayer& layer, const DropTrack& track)
{
    const Vec2 end = layer.GetPositionMin({track.start.x, track.endY});
    const Vec2 restart = layer.GetPositionMin({track.start.x, track.restartY});
    return repeatForever(
        sequence(parallel(show(), moveTo(track.fallTime, end), scaleTo(track.fallTime, layer.Scaled(1))), hide(),
                 moveTo(0.01s, restart), scaleTo(0.01s, 0), delay(track.pause)));
}

} // namespace

bool DrinkWater::init()
{
    // Asked for ahead of the set-up, so the request goes out even if `init` then fails.
    InterfaceJNI::IntertialCall();
    if (!SceneLayer::init())
        return false;

    background = AddBackdrop("Water_BG.png");
    AddButtons();
    AddGirl();
    AddBottle();
    AddDrops();
    towel = AddSprite("duwal.png", {960, 250});
    towel->setVisible(false);
    return true;
}

void DrinkWater::AddButtons()
{
    waterButton = AddSprite("Wate_icon.png", {960, 450}, buttonScale);
    waterButton->setOpacity(notYetOpacity);
    towelButton = AddSprite("duwal_icon.png", {960, 250}, buttonScale);
    Offer(towelButton);
}

void DrinkWater::AddGirl()
{
    girl = AddSprite("Gril.png", designCentre);
    girlEyes = AddSprite("Gril_eye1.png", designCentre);
    StartBlinking();
    girlLips = AddSprite("Gril_lips2.png", designCentre);
}

void DrinkWater::AddBottle()
{
    bottle = AddSprite("Bottale.png", {560, 450});
    bottle->setVisible(false);

    // The two hit areas borrow the water button's image for its size.
    lipsTarget = AddSprite("Wate_icon.png", lips);
    // Replaces the even scale from `AddSprite` with a wide, flat strip.
    lipsTarget->setScale({Scaled(0.5), Scaled(0.1)});
    lipsTarget->setOpacity(0);
    // It starts on the lips and so overlaps the target already, but `DragBottle` moves it before
    // testing.
    bottleMouth = AddSprite("Wate_icon.png", lips, 0.1);
    bottleMouth->setOpacity(0);
}

void DrinkWater::AddDrops()
{
    static_assert(dropTracks.size() == dropCount);
    constexpr const char* image = "Playarea_water_drop1.png";

    dropOpacity.fill(wetOpacity);
    // Each drop has two sprites. This one stays hidden at the start point and lends its box to the
    // wipe test, while the falling one is what the player sees.
    for (int drop = 0; drop < dropCount; ++drop) {
        SP_WaterDrop[drop] = AddSprite(image, dropTracks[drop].start);
        SP_WaterDrop[drop]->setVisible(false);
    }
    for (int drop = 0; drop < dropCount; ++drop) {
        fallingDrops[drop] = AddSprite(image, dropTracks[drop].start, 0);
        fallingDrops[drop]->run(FallLoop(*this, dropTracks[drop]));
    }
}

void DrinkWater::StartBlinking()
{
    girlEyes->run(EyeBlink(0.6s, "Gril_eye1.png", "Gril_eye2.png"));
}

void DrinkWater::Offer(Sprite* button)
{
    button->setOpacity(litOpacity);
    button->run(repeatForever(Pulse(0.5s, 0.8, buttonScale)));
}

void DrinkWater::LogTouch(Vec2 windowPoint) const
{
    engine::logger().debug("Item_1->setPosition(Point(this->GetPositionMin(Point(%0.f,%0.f))));", windowPoint.x,
                           windowPoint.y);
}

void DrinkWater::TouchOnSprite()
{
    // A button stays lit while its item is in use, so another touch fetches the item back to it.
    // Once both are used up, touches start nothing more.
    if (IsHitAndLit(waterButton)) {
        Take(bottle, waterButton);
        breakStage = BreakStage::BottleHeld;
    } else if (IsHitAndLit(towelButton)) {
        Take(towel, towelButton);
        breakStage = BreakStage::TowelHeld;
    }
}

void DrinkWater::Take(Sprite* item, Sprite* button)
{
    // The pulse has to stop first, or it would go on changing the scale that is set next.
    button->stopAllActions();
    button->setScale(Scaled(buttonScale));
    item->setVisible(true);
    item->setPosition(button->position());
}

// A held item stays held when the finger lifts, and jumps to the next one that moves.
void DrinkWater::TouchMoved(Vec2 layerPoint)
{
    if (breakStage == BreakStage::TowelHeld)
        DragTowel(layerPoint);
    else if (breakStage == BreakStage::BottleHeld)
        DragBottle(layerPoint);
}

void DrinkWater::DragTowel(Vec2 point)
{
    towel->setPosition(point);
    WipeOneDrop();
    for (int drop = 0; drop < dropCount; ++drop)
        engine::logger().debug("SP_WaterDrop_%d->getOpacity()=%d", drop + 1, SP_WaterDrop[drop]->opacity());

    // `FinishWiping` leaves the `TowelHeld` stage, so later moves do not come back here and the
    // celebration happens once.
    if (std::ranges::all_of(dropOpacity, [](int opacity) { return opacity == 0; }))
        FinishWiping();
}

// The first drop under the towel takes the wipe even if it is dry already, so the towel's image must be small enough
// to meet each drop alone.
void DrinkWater::WipeOneDrop()
{
    for (int drop = 0; drop < dropCount; ++drop) {
        if (!towel->boundingBox().intersects(SP_WaterDrop[drop]->boundingBox()))
            continue;
        const int left = dropOpacity[drop] - opacityPerWipe;
        // A remainder of 60 or less counts as dry. The values run 255, 195, 135, 75 and then 0,
        // since 75 - 60 = 15, so a drop takes four wipes, each from a separate move. A dry drop
        // gives -60 and stays at 0.
        dropOpacity[drop] = left > opacityPerWipe ? left : 0;
        for (Sprite* sprite : {SP_WaterDrop[drop], fallingDrops[drop]})
            sprite->setOpacity(static_cast<std::uint8_t>(dropOpacity[drop]));
        return;
    }
}

void DrinkWater::FinishWiping()
{
    Celebrate({468, 522}, {668, 222});
    towelButton->setOpacity(usedUpOpacity);
    breakStage = BreakStage::AwaitBottle;
    towel->setVisible(false);
    Offer(waterButton);
}

void DrinkWater::DragBottle(Vec2 point)
{
    bottle->setPosition(point);
    // The offset grows by `scaleMin` on both axes because the bottle's image does. Stretched like
    // a position, it would miss the straw tip in a window of other proportions.
    bottleMouth->setPosition(point + strawTipFromBottle * scaleMin);
    if (bottleMouth->boundingBox().intersects(lipsTarget->boundingBox()))
        StartDrinking();
}

void DrinkWater::StartDrinking()
{
    waterButton->setOpacity(usedUpOpacity);
    // Ends the dragging, so further moves can neither shift the bottle nor start a second drink.
    breakStage = BreakStage::Drinking;
    // In a window of the design size the straw tip comes to (348 + 225, 100 + 95) = (573, 195),
    // close to the lips at (574, 192).
    bottle->setPosition(GetPositionMin({348, 100}));

    const auto gulp = [this] { return Pulse(0.7s, 0.99, 1); };
    for (Sprite* part : {girl, girlLips, girlEyes})
        part->run(repeatForever(gulp()));
    // A round takes 1.6 s here against 1.4 s for the girl, so the bottle drifts out of step with
    // her.
    bottle->run(repeatForever(sequence(delay(0.2s), gulp())));

    run(sequence(delay(5s), call([this] { CompleteTaskCall(); })));
    run(SoundStep("WaterDrink.mp3"));
}

void DrinkWater::CompleteTaskCall()
{
    if (breakStage != BreakStage::Drinking)
        return;

    Celebrate({568, 520}, {568, 220});
    breakStage = BreakStage::Finished;
    for (Sprite* part : {girl, girlLips, girlEyes, bottle}) {
        part->stopAllActions();
        // Five seconds is no whole number of gulps, so the pulse stops midway and the resting size
        // has to be restored.
        part->setScale(scaleMin);
    }
    girlLips->setImage("Gril_lips1.png");
    // Stopping the actions of the eyes ended their blinking as well, so it is started afresh, and
    // must come after that loop.
    StartBlinking();
    bottle->setVisible(false);
    run(sequence(delay(2s), call(Sche_Play)));
}

void DrinkWater::Celebrate(Vec2 firstBurst, Vec2 secondBurst)
{
    for (const Vec2 designPoint : {firstBurst, secondBurst})
        CallPartical(GetPositionMin(designPoint), "finish.plist");
    CallSound("particle.mp3");
}

void DrinkWater::Sche_Play()
{
    // At 11 the plan is complete and the player chooses again. At 4, for example, day 4 comes
    // next.
    if (Level_Index == planLength + 1)
        SceneManager::OnChooseBunch();
    else
        SceneManager::OnLevel(Level_Index);
}
