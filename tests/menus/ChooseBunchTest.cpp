/*
 * Plays the day chooser through the made-up player: paging with the arrows, tapping cards, and
 * going back. Each test opens the chooser, which also empties the event log, then presses spots,
 * lets frames pass and compares the logged deeds and the cards on show. Reading the deeds takes
 * them out of the log, so the order of the checks matters.
 */
#include "support/Game.h"

using testing::ElementsAre;

TEST(ChooseBunch, PagesThereAndBackUnderATouchLock)
{
    // One press of an arrow and what must follow it. The lock lasts 72 frames for three cards,
    // which is 1.2 s at 60 frames a second, and 48 frames for a single card.
    struct Turn {
        Vec2 arrow;
        std::vector<int> cards;
        int lockFrames;
        int nextOpacity;
        int previousOpacity;
    };
    Game game({.size = {1920, 1080}});
    game.openChooser();
    game.wait(1.2s);

    for (const Turn& turn : {Turn{spot::nextPage, {4, 5, 6}, 72, 255, 255},
                             {spot::nextPage, {7, 8, 9}, 72, 255, 255},
                             {spot::nextPage, {10}, 48, 170, 255},
                             {spot::previousPage, {7, 8, 9}, 72, 255, 255},
                             {spot::previousPage, {4, 5, 6}, 72, 255, 255},
                             {spot::previousPage, {1, 2, 3}, 72, 255, 170}}) {
        // Drops what was logged while the first page came in, so that the deeds below belong to
        // this turn alone.
        game.takeEvents();
        game.press(turn.arrow);
        game.step(turn.lockFrames - 1);
        Lines sounds(turn.cards.size(), "effect Button_Effect.mp3");
        sounds.insert(sounds.begin(), "effect next.mp3");
        EXPECT_EQ(game.deeds(), sounds);
        EXPECT_FALSE(game.hearsTouches());

        game.step();
        EXPECT_TRUE(game.hearsTouches());
        EXPECT_EQ(game.cardsOnShow(), turn.cards);
        // Both arrows show the same image, so only the drawing order tells them apart: 0 is next,
        // 1 is previous.
        EXPECT_EQ(game.sprite("Next_bt.png", 0).opacity(), turn.nextOpacity);
        EXPECT_EQ(game.sprite("Next_bt.png", 1).opacity(), turn.previousOpacity);

        // The opacities differ only at the two ends, and there the arrow just pressed is the
        // dimmed one.
        if (turn.nextOpacity != turn.previousOpacity) {
            game.press(turn.arrow);
            EXPECT_THAT(game.deeds(), ElementsAre()) << "a dimmed arrow answered";
        }
    }
}

TEST(ChooseBunch, SettlesOnOnePageHoweverEarlyAndFastTheArrowsAreTapped)
{
    Game game;
    game.openChooser();
    // Moments at which no sliding card covers an arrow, since the card would take the tap.
    for (const int firstFrame : {0, 1, 10, 29, 40, 71}) {
        for (const Vec2 second : {spot::nextPage, spot::previousPage}) {
            game.step(firstFrame);
            // This press must always count, whatever the frame. The second tap then leads from
            // page two to 7, 8, 9 or back to 1, 2, 3.
            game.press(spot::nextPage);
            // The first page's entrance ends the lock early, and the next tap gets in at once.
            game.step(72 - firstFrame);
            game.press(second);
            game.wait(1.2s);
            EXPECT_EQ(game.cardsOnShow(), second == spot::nextPage ? (std::vector{7, 8, 9}) : (std::vector{1, 2, 3}));

            game.press(spot::back);
            game.step();
            ASSERT_EQ(game.scene(), "MainMenu");
            game.reachChooser();
        }
    }
}

TEST(ChooseBunch, ACardAnswersWhereItIsWhileItSlidesIn)
{
    Game game;
    game.openChooser();
    game.wait(0.25s);
    // After 0.25 s the card has not reached its slot, so a tap there does nothing, while one
    // further right hits the card.
    game.press(spot::cardOfDay(3));
    EXPECT_THAT(game.deeds(), ElementsAre());
    game.press({1120, 450});
    game.step();
    EXPECT_THAT(game.deeds(), ElementsAre("effect test10.mp3", "purge", "host BannerHide", "scene Level_3"));
}

TEST(ChooseBunch, BackPlaysTwoSoundsAndAsksForAnAdvertisement)
{
    Game game;
    game.openChooser();
    game.press(spot::back);
    game.step();
    EXPECT_THAT(game.deeds(), ElementsAre("effect ClickOnButton.mp3", "effect test10.mp3", "purge", "host BannerHide",
                                          "host IntertialCall", "scene MainMenu"));
}
