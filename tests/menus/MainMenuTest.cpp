/*
 * Checks the title screen's buttons, its idle movements and its sparkles. Each test starts from
 * openTitle(), so the times and frames below are counted from the screen's first frame and add up
 * from one wait to the next.
 */
#include "support/Game.h"

using testing::ElementsAre;

TEST(MainMenu, MoreAsksTheHostAndPlayLeadsOnOnceAfterItsPress)
{
    Game game;
    game.openTitle();
    game.press({204, 256});
    game.press(spot::more);
    EXPECT_THAT(game.deeds(), ElementsAre("effect Button_Effect.mp3", "host MoreGame"));

    // Both presses make their sound, but the scene changes once. After 5 + 12 = 17 frames the
    // change is still to come, and 20 frames later it has happened.
    game.press(spot::play);
    game.step(5);
    game.press(spot::play);
    game.step(12);
    EXPECT_THAT(game.deeds(), ElementsAre("effect Button_Effect.mp3", "effect Button_Effect.mp3"));
    game.step(20);
    EXPECT_THAT(game.deeds(), ElementsAre("purge", "host BannerHide", "scene ChooseBunch"));
}

TEST(MainMenu, EverythingMovesInALargeWindow)
{
    Game game({.size = {2048, 1536}});
    game.openTitle();
    // The window is 2048 / 1136 = 1.8028 times as wide as the design and 2.4 times as high.
    // Sprites take the smaller factor, and 1.7127 is 95 % of it, yet the background must reach the
    // far corner.
    EXPECT_THAT(game.sprite("Splash_bg.png").boundingBox().max, IsAt(2048, 1536));

    game.wait(0.75s);
    EXPECT_EQ(game.figureImage(), "exercise_3_red_4.png");
    EXPECT_THAT(game.sprite("BT_More.png").position(), IsNear(game.toWindow(spot::more) + Vec2{0, 20}));
    game.wait(0.25s);
    EXPECT_THAT(game.sprite("BT_Play.png").scale(), IsAt(1.8028F, 1.7127F));
    game.wait(2s);
    EXPECT_THAT(game.sprite("Title.png").scale(), IsAt(1.7127F, 1.8028F));
    game.wait(0.2s);
    EXPECT_EQ(game.figureImage(), "exercise_3_red_1.png");
}

TEST(MainMenu, SparklesAlternateAndNeverPileUp)
{
    Game game;
    game.openTitle();
    game.step(59);
    EXPECT_FALSE(game.has("Star_2.png"));
    for (int second = 1; second <= 20; ++second) {
        game.step(second == 1 ? 1 : 60);
        const auto sparkles = game.sprites("Star_2.png");
        // This has to be an ASSERT, since back() needs at least one sparkle. The newest is drawn
        // last and so stands at the back.
        ASSERT_THAT(sparkles.size(), testing::AllOf(testing::Ge(5U), testing::Le(15U)));
        EXPECT_THAT(sparkles.back()->position(), second % 2 == 1 ? IsAt(50, 620) : IsAt(987, 128));
    }
}
