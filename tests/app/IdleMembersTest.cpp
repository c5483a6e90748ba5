/*
 * Calls members of the screens and their helpers directly and checks what follows in a simulated
 * game. Most tests wait for some game time or take a step, then look at sprites, scenes, touches
 * or recorded deeds. Several carry state from one check to the next, so the order of their lines
 * matters.
 */
#include "app/InterfaceJNI.h"
#include "app/SceneFactory.h"
#include "app/SceneManager.h"
#include "app/idle/IdleToolkit.h"
#include "break/DrinkWater.h"
#include "menus/ChooseBunch.h"
#include "support/Game.h"

using testing::ElementsAre;

namespace {

// Throws if the current layer is no SceneLayer, which fails the test at once.
SceneLayer& screenOf(Game& game)
{
    return dynamic_cast<SceneLayer&>(*game.layer());
}

// Makes two inherited members public, so that a test can call the one and fill the other.
struct BreakWithMenu : DrinkWater {
    using DrinkWater::MenuAnimation;
    using DrinkWater::menuItems;
};

} // namespace

TEST(IdleMembers, MoveSpritesAndTwinkleStars)
{
    // This is twice the default width at the same height, so the expected x is double the one
    // passed in and y is unchanged: 100 becomes 200 across and stays 100 up.
    Game game({.size = {2272, 640}});
    const IdleToolkit idle(screenOf(game), IdleVariant::OfDay(2));
    Sprite& logo = game.sprite("Title.png");

    idle.MoveSpriteRepeatForever({10, 20}, {30, 40}, &logo, true, 0.25F);
    game.wait(0.75s);
    EXPECT_THAT(logo.position(), IsAt(20, 20));
    EXPECT_TRUE(logo.isFlippedX());

    idle.MoveSprite({100, 100}, &logo, 0.25F);
    idle.Update_Ads();
    game.wait(0.7s);
    EXPECT_THAT(logo.position(), IsAt(200, 100));
    EXPECT_EQ(game.sprites("Star1.png").size(), 15U);
    EXPECT_THAT(game.sprite("Star1.png", 0).scale(), IsAt(1, 1));
    // Stars 0 and 6 differ in scale at the same moment, which shows that they do not twinkle in
    // step.
    EXPECT_THAT(game.sprite("Star1.png", 6).scale(), IsAt(0, 0));
    EXPECT_THAT(game.sprite("Star1.png", 6).position(), IsAt(780, 400));
}

TEST(IdleMembers, WorkWithAndWithoutTheirItems)
{
    Game game;
    // Drops what starting the game recorded, so that the deeds checked below come from the calls
    // here.
    game.takeEvents();
    IdleToolkit idle(screenOf(game));

    // Neither item exists yet. The calls must cope with that, and OnSound() must still change the
    // setting and the music.
    idle.StarAnimation();
    idle.SoundCheck();
    idle.OnSound(nullptr);
    EXPECT_THAT(game.deeds(),
                ElementsAre("effect PlayButton.mp3", "settings SoundOn=false", "settings flush", "music pause"));

    MenuItem& start = idle.startItem.emplace();
    MenuItem& sound = idle.soundItem.emplace();
    idle.StarAnimation();
    EXPECT_EQ(start.selected->texture()->name(), "start-h.png");
    // The press above left the sound off, so this check shows the "off" picture. The next press
    // turns it on again.
    idle.SoundCheck();
    EXPECT_EQ(sound.normal->texture()->name(), "SoundOff_N.png");
    idle.OnSound(nullptr);
    EXPECT_EQ(sound.normal->texture()->name(), "SoundOn_N.png");
    EXPECT_TRUE(engine::audio().isMusicPlaying());
}

TEST(IdleMembers, PlayLeadsWhereEachScreenSaysAndCloseEndsTheGame)
{
    Game game;
    for (const auto& [variant, scene] : {std::pair{IdleVariant::OfChooseBunch(), "LoadingScreen"},
                                         {IdleVariant::OfDay(7), "Level_7"},
                                         {IdleVariant::OfMainMenu(), "MainMenu"}}) {
        IdleToolkit(screenOf(game), variant).OnPlay(nullptr);
        // The new scene is looked at only after a step of the game.
        game.step();
        EXPECT_EQ(game.scene(), scene);
    }
    SceneManager::menuCloseCallback(nullptr);
    EXPECT_TRUE(engine::runner().hasEnded());
}

TEST(IdleMembers, TheParadeEndsOnTheFirstPage)
{
    Game game;
    game.openChooser();
    game.wait(1.2s);
    dynamic_cast<ChooseBunch&>(screenOf(game)).ShapeSelectionFirstTime();
    game.wait(3s);
    // The middle of a 1136 by 640 screen: the parade has brought card 10 there by now.
    EXPECT_THAT(game.sprite("Day_10.png").position(), IsAt(568, 320));
    game.wait(8s);
    EXPECT_THAT(game.cardsOnShow(), ElementsAre(1, 2, 3));
    EXPECT_FALSE(game.sprite("Day_4.png").isVisible());
}

TEST(IdleMembers, TheFlyOutLocksTouchesOnlyWhenItHasItemsToMove)
{
    Game game;
    SceneManager::go(CreateLayer<BreakWithMenu>());
    game.step();
    auto& screen = dynamic_cast<BreakWithMenu&>(screenOf(game));
    // With no items to move, nothing would later unlock the touches, so they must stay heard after
    // each press.
    for (int press = 0; press < 2; ++press) {
        screen.MenuAnimation();
        EXPECT_TRUE(game.hearsTouches());
    }

    // The reference to the pointer lets the loop fill the screen's own slots.
    for (Node*& item : screen.menuItems)
        item = screen.AddSprite("start-o.png", {65, 605});
    // The second press starts where the first ended: the last item goes from 65 out to 465, then
    // back to 65. Touches are locked straight after each press and heard again once the wait is
    // over.
    for (const auto& [time, farthestX] : {std::pair{1.2s, 465.0F}, {1.5s, 65.0F}}) {
        screen.MenuAnimation();
        EXPECT_FALSE(game.hearsTouches());
        game.wait(time);
        EXPECT_TRUE(game.hearsTouches());
        EXPECT_THAT(screen.menuItems.back()->position(), IsAt(farthestX, 605));
    }
}

TEST(IdleMembers, TwoHostCallsThatBreakThePattern)
{
    driver::Driver game;
    InterfaceJNI::Saveimage();
    EXPECT_THAT(deedsIn(game.takeEvents()), ElementsAre("host ImageAddInJava"));
    InterfaceJNI::deleteiumage();
    // This log goes from the status straight to the finish, without the lines about a class or
    // method that other calls write.
    EXPECT_THAT(linesIn(game.takeEvents(), "log"), ElementsAre("Static deleteiumage", "Status: 0", "Finish"));
}
