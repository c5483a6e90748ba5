/*
 * Builds a title screen whose figure, buttons and title move in endless loops. Two methods keep
 * the sparkles coming by scheduling each other, a second apart. A tap on the play button runs a
 * pulse first, and the chooser opens from the call that ends it.
 */
#include "menus/MainMenu.h"

#include "app/FigureImages.h"
#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"

using namespace engine::actions;

namespace {

constexpr Seconds sparkleInterval = 1s;

} // namespace

bool MainMenu::init()
{
    if (!SceneLayer::init())
        return false;

    background = AddBackdrop("Splash_bg.png");
    AddFigure();
    AddMoreButton();
    AddPlayButton();
    AddTitle();
    scheduleOnce(sparkleInterval, [this] { StarAnimation_1(); });
    InterfaceJNI::BannerHide();
    return true;
}

void MainMenu::AddFigure()
{
    const std::vector<std::string> running = FigureImages(3, {1, 8});
    figure = AddSprite(running.front(), {204, 256}, 0.9);
    figure->setFlippedX(true);
    figure->run(repeatForever(animate(0.2s, running)));
}

void MainMenu::AddMoreButton()
{
    moreButton = AddSprite("BT_More.png", {987, 114});
    // The target is the button's own position, so each hop rises 20 and lands where it began, with
    // no drift over the repeats.
    moreButton->run(repeatForever(jumpTo(1.5s, moreButton->position(), 20, 1)));
}

void MainMenu::AddPlayButton()
{
    playButton = AddSprite("BT_Play.png", {568, 150});
    // One round takes 3.05 s: 0.2 waiting, twice 0.8 squeezing, 0.25 resting and 1 recovering.
    playButton->run(repeatForever(sequence(delay(0.2s), Wobble(0.8s, 1s))));
}

void MainMenu::AddTitle()
{
    title = AddSprite("Title.png", {665, 479});
    title->run(repeatForever(Wobble(1.5s, 1.5s)));
}

Action MainMenu::Wobble(Seconds squeezing, Seconds recovering) const
{
    const float squeezed = Scaled(0.95);
    // The height is squeezed first, then the width while the height recovers. The last step brings
    // both axes back to scaleMin, so the next round starts from the same shape.
    return sequence(scaleTo(squeezing, {scaleMin, squeezed}), scaleTo(squeezing, {squeezed, scaleMin}), delay(0.25s),
                    scaleTo(recovering, scaleMin));
}

void MainMenu::StarAnimation_1()
{
    AddSparkles({{{30, 875}, 0s}, {{274, 1117}, 0s}, {{503, 530}, 0.3s}, {{296, 282}, 0.2s}, {{50, 620}, 0.5s}});
    // Each batch books only the next one, so a single call is waiting at a time.
    scheduleOnce(sparkleInterval, [this] { StarAnimation_2(); });
}

void MainMenu::StarAnimation_2()
{
    AddSparkles({{{603, 661}, 0.2s}, {{228, 60}, 0.8s}, {{600, 870}, 0.4s}, {{570, 150}, 0.7s}, {{987, 128}, 0.5s}});
    scheduleOnce(sparkleInterval, [this] { StarAnimation_1(); });
}

void MainMenu::AddSparkles(std::initializer_list<Sparkle> sparkles)
{
    for (const auto& [point, wait] : sparkles) {
        Sprite* sparkle = AddSprite("Star_2.png", point, 0);
        sparkle->setOpacity(200);
        // Each sparkle removes itself after its twinkle; otherwise five more sprites would stay in
        // the layer every second.
        sparkle->run(sequence(Twinkle(wait), removeSelf()));
    }
}

void MainMenu::TouchOnSprite()
{
    if (IsHit(moreButton)) {
        PlayEffect("Button_Effect.mp3");
        InterfaceJNI::MoreGame();
    } else if (IsHit(playButton)) {
        PlayEffect("Button_Effect.mp3");
        // The scene change is the last step of the sequence, so the pulse is seen to its end.
        playButton->run(sequence(Pulse(0.15s, 0.94, 1), call(BubbleAdd)));
    }
}

void MainMenu::BubbleAdd()
{
    SceneManager::OnChooseBunch();
}
