/*
 * Checks how a day ends, by the player finishing the last cycle or by the clock running out, and
 * what the popup then allows. A day lasts 65 ticks of 60 frames, so the tests count frames to
 * place a tap just before or after a tick. Sounds, scene changes and host calls are read from the
 * recorded events, while the clock, progress and popup are read from the scene itself.
 */
#include "support/Game.h"

using testing::ElementsAre;

namespace {

/// Plays day 2 so that the tap that ends the given cycle comes just before the frame of the final tick.
void endCycleAtTheLastMoment(Game& game, int cycle)
{
    game.openDay(2);
    const int lastFrame = game.frame() + 3900;
    // Day 2 needs ten taps a cycle, so for cycle 8 this plays 79 taps and leaves the closing one
    // for the last moment.
    game.exercise(cycle * 10 - 1);
    // Stops one frame short of the final tick, so the taps above must take fewer than 3900 frames.
    game.step(lastFrame - 1 - game.frame());
    game.takeEvents();
    game.tapExercise();
    game.step();
}

} // namespace

TEST(DayEnding, ADayLeftAloneSpeaksTicksAndRunsOut)
{
    Game game;
    game.openDay(4);
    const std::map<int, std::string> readings{{1, "01:04"}, {5, "01:00"}, {6, "00:59"}, {56, "00:09"}, {65, "00:00"}};
    std::map<int, Lines> sounds{
        {10, {"effect perfect.mp3"}}, {30, {"effect Excellent.mp3"}}, {50, {"effect fantastic.mp3"}}};
    for (int second = 55; second <= 65; ++second)
        sounds[second] = {"effect ClockSound.mp3"};

    for (int second = 1; second <= 65; ++second) {
        game.step(59);
        EXPECT_THAT(game.deeds(), ElementsAre());
        game.step();
        // Looking up a second that has no entry adds an empty list, which means that silence is
        // expected then.
        EXPECT_EQ(game.deeds(), sounds[second]) << second;
        if (readings.contains(second)) {
            EXPECT_EQ(game.clockText(), readings.at(second));
        }
    }

    game.wait(5s);
    EXPECT_THAT(game.deeds(), ElementsAre("effect Select_Item.mp3"));
    EXPECT_EQ(game.clockText(), "00:00");
    EXPECT_EQ(game.popupTitle(), "Titme up.png");
    EXPECT_TRUE(game.has("BT_Resert.png"));
    EXPECT_TRUE(game.sprite("Back_bg.png").isVisible());
    EXPECT_THAT(game.burstPoints(), ElementsAre());
}

TEST(DayEnding, TheLastCycleBeatsTheFinalTick)
{
    Game game;
    endCycleAtTheLastMoment(game, 8);
    game.wait(2s);
    EXPECT_EQ(game.popupTitle(), "Great.png");
    // The clock stops at one second because the win came before the final tick could be counted.
    EXPECT_EQ(game.clockText(), "00:01");
    EXPECT_THAT(game.deeds(), ElementsAre("effect popup_show.mp3", "effect particle.mp3", "effect Select_Item.mp3",
                                          "effect object_tap.mp3"));
}

TEST(DayEnding, AnEarlierCycleCountsButTimeIsUpAndReplayStartsAfresh)
{
    Game game;
    endCycleAtTheLastMoment(game, 7);
    game.wait(0.3s);
    EXPECT_EQ(game.popupTitle(), "Titme up.png");
    // The closing tap of cycle 7 still earned its progress, though one cycle was missing for a
    // win.
    EXPECT_EQ(game.progress(), 91);

    game.takeEvents();
    // With the popup up, the day's own buttons are dead: neither press adds a sound below.
    game.press(spot::up);
    game.press(spot::settings);
    game.goOn();
    EXPECT_THAT(game.deeds(), ElementsAre("effect BtnSound.mp3", "purge", "host BannerHide", "scene Level_2"));
    EXPECT_EQ(game.progress(), 0);
    game.winDay();
    EXPECT_EQ(game.popupTitle(), "Great.png") << "running out of time moved the praise on";
}

TEST(DayEnding, BurstsStandAtWindowPointsForThreeSeconds)
{
    Game game({.size = {1920, 1080}});
    game.openDay(6);
    game.exercise(63);
    game.tapExercise();
    game.step(2);
    // These points are compared as they stand, without toWindow(), although the window is larger
    // than the design.
    EXPECT_THAT(game.burstPoints(),
                ElementsAre(IsAt(160, 500), IsAt(955, 500), IsAt(160, 150), IsAt(955, 150), IsAt(568, 320)));
    EXPECT_EQ(game.layer()->children().back()->z(), 150);
    // The bursts seen after two steps are gone 180 frames later, which is three seconds.
    game.step(179);
    EXPECT_EQ(game.burstPoints().size(), 5U);
    game.step();
    EXPECT_THAT(game.burstPoints(), ElementsAre());
}

TEST(DayEnding, ThePopupAnswersOnlyWhereItIsDrawn)
{
    Game game;
    game.openDay(1);
    game.wait(65s);
    game.takeEvents();
    for (const Vec2 point : {Vec2{568, 320}, game.homeButton(), game.nextButton()})
        game.tap(point);
    EXPECT_THAT(game.deeds(), ElementsAre()) << "the panel has no size yet";

    game.step(6);
    game.tap(game.homeButton());
    EXPECT_THAT(game.deeds(), ElementsAre("effect Select_Item.mp3"));
    // Six frames into its growth the panel has a third of its full size, so the home button's
    // offsets of 85 and 50 from the centre shrink to about 28 and 17. The tap above, at the
    // full-size place, missed it.
    game.tap({568 - 85 / 3.0F, 320 - 50 / 3.0F});
    game.step();
    EXPECT_EQ(game.scene(), "ChooseBunch");
}

TEST(DayEnding, OnlyTheFirstPopupPressCounts)
{
    Game game;
    game.openDay(9);
    game.winDay();
    game.takeEvents();
    game.tap(game.nextButton());
    // The press on the next button has already settled where to go, so these two add neither a
    // sound nor a second switch.
    game.tap(game.homeButton());
    game.goOn();
    EXPECT_THAT(game.deeds(), ElementsAre("effect BtnSound.mp3", "purge", "host IntertialCall", "scene DrinkWater"));
    game.playBreak();
    EXPECT_EQ(game.scene(), "Level_10");
}
