/*
 * Checks the settings button's fan of four buttons: how it opens and folds, what each button does,
 * and how it gets on with the popup. A press on settings starts a movement in beats of 18 frames,
 * four to open and five to fold, and touches are locked until the last beat ends. So a test must
 * wait 1.2 seconds after opening and 1.5 after folding before it presses again.
 */
#include "support/Game.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

/// Back-menu, music, like and share.
std::vector<float> fanHeights(Game& game)
{
    std::vector<float> heights;
    // The short name matches the music button in both its On and Off images.
    for (const char* image : {"BT_BackMenu.png", "BT_O", "BT_like.png", "BT_Share.png"})
        heights.push_back(game.sprite(image).position().y);
    return heights;
}

void openFan(Game& game)
{
    game.press(spot::settings);
    game.wait(1.2s);
    game.takeEvents();
}

} // namespace

TEST(Fan, OpensAndFoldsSlotBySlotUnderATouchLock)
{
    using Beats = std::vector<std::vector<float>>;
    // One row for each beat. The buttons travel together and drop off one by one, 80 apart;
    // folding runs the rows backwards and then lifts all four to 595, out of the way.
    const Beats opening{{515, 515, 515, 515}, {515, 435, 435, 435}, {515, 435, 355, 355}, {515, 435, 355, 275}};
    const Beats folding{
        {515, 435, 355, 275}, {515, 435, 355, 355}, {515, 435, 435, 435}, {515, 515, 515, 515}, {595, 595, 595, 595}};
    Game game;
    game.openDay(1);

    for (const Beats& beats : {opening, folding}) {
        game.press(spot::settings);
        EXPECT_THAT(game.deeds(), ElementsAre("effect stop all", "effect PlayButton.mp3"));
        for (const auto& heights : beats) {
            // Looks one frame before the end of the beat, when the lock must still hold, even in
            // the last one.
            game.step(17);
            EXPECT_FALSE(game.hearsTouches());
            game.step();
            EXPECT_THAT(fanHeights(game), Pointwise(FloatNear(0.01F), heights));
        }
        EXPECT_TRUE(game.hearsTouches());
        EXPECT_THAT(game.sprite("BT_setting.png").scale(), IsAt(0.7F, 0.7F));
    }
}

TEST(Fan, LikeAndShareCallTheHostAndBackLeavesTheDay)
{
    Game game({.size = {960, 640}});
    game.openDay(5);
    for (const auto& [button, call] : {std::pair{spot::like, "host RateGame"}, {spot::share, "host Share"}}) {
        openFan(game);
        game.press(button);
        game.wait(1.5s);
        EXPECT_THAT(game.deeds(), ElementsAre("effect stop all", "effect PlayButton.mp3", call));
        // Like and share also fold the fan, and 595 is its folded height.
        EXPECT_THAT(fanHeights(game), testing::Each(595));
    }

    openFan(game);
    game.press(spot::backMenu);
    game.step();
    EXPECT_THAT(game.deeds(), ElementsAre("effect PlayButton.mp3", "host IntertialCall", "purge", "host BannerHide",
                                          "scene ChooseBunch"));
}

TEST(Fan, MusicStaysOffAcrossDaysUntilItIsSwitchedOnAgain)
{
    Game game;
    game.openDay(2);
    openFan(game);
    game.press(spot::music);
    // The choice is stored and flushed before the music pauses.
    EXPECT_THAT(game.deeds(), ElementsAre("effect stop all", "settings SoundOn=false", "settings flush", "music pause",
                                          "effect PlayButton.mp3"));
    EXPECT_TRUE(game.has("BT_Off_Music.png"));

    game.wait(1.5s);
    game.winDay();
    game.goOn();
    game.playBreak();
    // Neither the break nor the new day may start the music again.
    EXPECT_THAT(linesIn(game.takeEvents(), "music"), ElementsAre());
    EXPECT_TRUE(game.has("BT_Off_Music.png"));

    openFan(game);
    game.press(spot::music);
    EXPECT_THAT(game.deeds(), ElementsAre("effect stop all", "settings SoundOn=true", "settings flush",
                                          "music play MainSound.mp3", "effect PlayButton.mp3"));
    EXPECT_TRUE(game.has("BT_On_Music.png"));
}

TEST(Fan, APopupThatComesUpWhileItMovesWaitsForIt)
{
    Game game;
    game.openDay(1);
    // The fan starts to open at 64.5 s and is busy until 65.7 s, while time runs out at 65 s. The
    // first goOn() at 65.5 s therefore meets a locked popup, and the second gets through.
    game.wait(64.5s);
    game.press(spot::settings);
    game.wait(1s);
    game.goOn();
    EXPECT_EQ(game.popupTitle(), "Titme up.png");
    game.wait(0.2s);
    game.goOn();
    EXPECT_EQ(game.popupTitle(), "no popup");
}
