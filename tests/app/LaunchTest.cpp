/*
 * Drives the program from launch to its first scene switches and checks the order of its effects
 * through the recorded events. Two kinds of start are used: a bare driver::Driver that the test
 * launches itself, and a Game that already stands at the loading screen. Reading the events also
 * empties the record, so a later check sees just what came after the earlier one.
 */
#include "app/SceneFactory.h"
#include "app/SceneManager.h"
#include "support/Game.h"

using testing::ElementsAre;
using testing::StartsWith;

TEST(Launch, SetsUpTheViewThenTheFirstSceneThenTheMusic)
{
    driver::Driver game;
    ASSERT_TRUE(game.launch());
    EXPECT_EQ(game.view().title, "My Game");
    EXPECT_EQ(game.view().surface, (engine::SurfaceAttributes{8, 8, 8, 8, 24, 8}));
    EXPECT_NEAR(engine::runner().frameInterval().count(), 1.0 / 60, 1e-8);
    // Launching shows no scene yet; the step below does that.
    EXPECT_EQ(game.scene(), "");

    game.step();
    EXPECT_THAT(deedsIn(game.takeEvents()), ElementsAre("host BannerHide", "settings SoundOn=true", "settings flush",
                                                        "music play MainSound.mp3", "scene LoadingScreen"));
}

TEST(Launch, KeepsAViewThatIsAlreadyThere)
{
    driver::Driver game;
    engine::runner().openView("the host's own");
    ASSERT_TRUE(game.launch());
    EXPECT_EQ(game.view().title, "the host's own");
}

TEST(Launch, FailsWhenThereIsNoFirstScene)
{
    driver::Driver game({.size = {0, 0}});
    EXPECT_FALSE(game.launch());
    EXPECT_EQ(linesIn(game.takeEvents(), "error").size(), 1U);
}

TEST(LoadingScreen, WaitsItsTimeWhateverThePlayerDoes)
{
    Game game;
    game.takeEvents();
    game.step(100);
    game.touch(engine::TouchPhase::Began, {{568, 320.5}, {7, 7}});
    // The 1000 steps in the background do not count towards the wait. The 100 before and the 50
    // after do, and the next step switches the scene.
    game.background();
    game.step(1000);
    game.foreground();
    game.step(50);
    EXPECT_EQ(game.scene(), "LoadingScreen");
    const auto events = game.takeEvents();
    ASSERT_EQ(events.size(), 1U);
    // Of the two points touched, the first alone is logged.
    EXPECT_EQ(events[0].what, "X=568.000000 ,Y=320.500000");

    game.step();
    EXPECT_THAT(game.deeds(), ElementsAre("purge", "host BannerHide", "scene MainMenu"));
}

TEST(SceneManager, OfTwoSwitchesBothAreBuiltAndTheLaterIsShown)
{
    Game game;
    game.openTitle();
    // Both calls build their screen at once, hence two purges and two host calls, but the scene
    // changes once, in the next step.
    SceneManager::OnLevel_4();
    SceneManager::OnDrinkWater();
    game.step();
    EXPECT_THAT(game.deeds(),
                ElementsAre("purge", "host BannerShow_Footer", "purge", "host IntertialCall", "scene DrinkWater"));
}

TEST(SceneManager, AScreenThatCannotBeMadeLeavesTheRunningOne)
{
    struct Broken : engine::Layer {
        bool init() override { return false; }
    };
    Game game;
    game.openTitle();
    SceneManager::go(CreateLayer<Broken>());
    game.step();
    EXPECT_THAT(game.deeds(), ElementsAre(StartsWith("error")));
    EXPECT_EQ(game.scene(), "MainMenu");
}
