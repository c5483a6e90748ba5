/*
 * Plays the game through by touches. One test compares the recorded order of scenes and praises
 * over ten days and breaks, and the other plays the same day twice and compares what is drawn.
 */
#include "support/Game.h"

TEST(Plan, IsPlayedFromLaunchBackToTheChooserByTouchesAlone)
{
    Game game;
    game.reachDay(1);

    Lines scenes{"LoadingScreen", "MainMenu", "ChooseBunch"};
    const Lines praises{"Great.png", "Fantastic.png", "Excellent.png"};
    for (int day = 1; day <= 10; ++day) {
        game.winDay();
        // The three titles take turns: days 1, 4, 7 and 10 all give index 0.
        EXPECT_EQ(game.popupTitle(), praises[(day - 1) % 3]);
        game.goOn();
        game.playBreak();
        scenes.insert(scenes.end(), {"Level_" + std::to_string(day), "DrinkWater"});
    }
    scenes.emplace_back("ChooseBunch");

    const auto events = game.takeEvents();
    EXPECT_EQ(linesIn(events, "scene"), scenes);
    EXPECT_THAT(linesIn(events, "error"), testing::IsEmpty());
}

TEST(Plan, TheSameTouchesAlwaysGiveTheSamePicture)
{
    const auto confetti = [] {
        Game game;
        game.openDay(6);
        game.winDay();
        const auto quads = engine::runner().picture().quads();
        // Copied out, because the game that drew the quads is destroyed when the lambda returns.
        return std::vector(quads.begin(), quads.end());
    };
    const auto first = confetti();
    // Two empty pictures would also compare equal, so the first must hold something.
    EXPECT_GT(first.size(), 100U);
    EXPECT_TRUE(first == confetti());
}
