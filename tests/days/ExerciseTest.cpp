/*
 * Plays the ten days through a table of expectations, then looks closely at the button rules, the
 * hint and the blinking eyes. For each table row the parameterised test enters the day from the
 * chooser, checks its layout, records one cycle of images, plays up to the last tap, wins and
 * leaves by the popup. The order matters, because the remaining taps are worked out from the cycle
 * already played.
 */
#include "engine/Label.h"
#include "support/Game.h"

using testing::ElementsAre;

namespace {

struct Day {
    int number;
    // The number in the figure's image names, which often differs from the day's own: day 1 uses
    // the images of family 3.
    int family;
    int frames;
    int tapsToWin;
    // In design units; the test converts it for the window in use.
    Vec2 figure;
    Lines extras;
    std::string entryCall;
    // Host calls made on leaving by the popup, after the BannerHide that comes with each
    // departure. Day 10 makes none.
    Lines homeCall;
};

// Lets the test library name the day in a failure message.
std::ostream& operator<<(std::ostream& out, const Day& day)
{
    return out << "day " << day.number;
}

const std::vector<Day> days{
    {1, 3, 8, 92, {568, 320}, {}, "BannerHide", {"IntertialCall"}},
    {2, 7, 10, 80, {650, 320}, {}, "BannerHide", {"IntertialCall"}},
    {3, 1, 10, 80, {568, 320}, {"Shadow.png", "exercise_1_red_eye.png"}, "BannerHide", {"IntertialCall"}},
    {4, 4, 10, 80, {568, 260}, {"Rug.png"}, "BannerShow_Footer", {"IntertialCall"}},
    {5, 5, 10, 80, {568, 320}, {}, "BannerShow_Footer", {"IntertialCall"}},
    {6, 6, 8, 64, {568, 320}, {}, "BannerShow_Footer", {"IntertialCall"}},
    {7, 2, 10, 80, {568, 320}, {"Shadow.png"}, "BannerHide", {"BannerHide"}},
    {8, 8, 10, 80, {568, 320}, {"Shadow.png", "exercise_8_red_eye.png"}, "BannerHide", {"BannerHide"}},
    {9, 9, 8, 64, {568, 320}, {}, "BannerHide", {"IntertialCall"}},
    {10, 10, 17, 80, {568, 310}, {"Rug.png"}, "BannerHide", {}},
};

class EveryDay : public testing::TestWithParam<Day> {};

Lines extrasOf(Game& game)
{
    Lines extras;
    for (const engine::Sprite* sprite : game.sprites("")) {
        const std::string& image = sprite->texture()->name();
        // The ending also catches the eye images, whose names carry the family number.
        if (image == "Shadow.png" || image == "Rug.png" || image.ends_with("eye.png"))
            extras.push_back(image);
    }
    return extras;
}

/// Taps as fast as the day allows, and notes each image that the figure changes to.
Lines framesOfOneCycle(Game& game, int taps)
{
    // Begins with the resting image and adds one just when it differs from the last, so an image
    // held for several frames is noted once.
    Lines shown{game.figureImage()};
    for (int tap = 0; tap < taps; ++tap) {
        game.tapExercise();
        // Steps until the day hears touches again; the limit of 30 frames keeps a day that stays
        // locked from hanging the test.
        for (int frame = 0; frame < 30 && !game.hearsTouches(); ++frame) {
            game.step();
            if (game.figureImage() != shown.back())
                shown.push_back(game.figureImage());
        }
    }
    return shown;
}

Lines expectedFrames(const Day& day)
{
    Lines frames;
    for (int frame = 1; frame <= day.frames; ++frame)
        frames.push_back("exercise_" + std::to_string(day.family) + "_red_" + std::to_string(frame) + ".png");
    if (day.number != 1) {
        // The way back leaves out the last image, which is already there: three images would give
        // 1, 2, 3, 2, 1. A separate list is needed because a vector must not insert a range of its
        // own elements. Day 1 runs one way and skips this.
        const Lines back(frames.rbegin() + 1, frames.rend());
        frames.insert(frames.end(), back.begin(), back.end());
    }
    return frames;
}

std::string visibleHint(Game& game)
{
    return std::string(game.sprite("BT_ arrow.png", 0).isVisible() ? "up" : "") +
           (game.sprite("BT_ arrow.png", 1).isVisible() ? "down" : "");
}

} // namespace

TEST_P(EveryDay, IsLaidOutPlayedAndLeft)
{
    const Day& day = GetParam();
    // Even days get the larger window and odd days the design size, so both are covered without
    // doubling the cases.
    Game game({.size = day.number % 2 == 0 ? engine::Size{2048, 1536} : engine::Size{1136, 640}});
    game.openChooser();
    game.chooseDay(day.number);
    EXPECT_EQ(game.scene(), "Level_" + std::to_string(day.number));
    EXPECT_THAT(linesIn(game.takeEvents(), "host"), ElementsAre(day.entryCall));
    // The text before the first tick has a form of its own, with a space, and day 3 alone pads the
    // seconds.
    EXPECT_EQ(game.clockText(), day.number == 3 ? "01 :05" : "01 :5");
    EXPECT_EQ(findAll<engine::Label>(game.sprite("Day.png")).at(0)->text(), std::to_string(day.number));
    EXPECT_THAT(game.sprite("exercise_").position(), IsNear(game.toWindow(day.figure)));
    EXPECT_EQ(extrasOf(game), day.extras);

    // Day 1 has 23 cycles of four taps. The others have eight, of ten taps or, where 64 taps win,
    // of eight.
    const int tapsPerCycle = day.tapsToWin / (day.number == 1 ? 23 : 8);
    EXPECT_EQ(framesOfOneCycle(game, tapsPerCycle), expectedFrames(day));
    // One cycle is already played and one tap is held back. For day 2 that leaves 80 - 10 - 1 =
    // 69.
    game.exercise(day.tapsToWin - tapsPerCycle - 1);
    EXPECT_EQ(game.progress(), day.number == 1 ? 99 : 91);
    EXPECT_EQ(game.popupTitle(), "no popup");
    game.exercise(1);
    EXPECT_EQ(game.progress(), 100);
    EXPECT_EQ(game.popupTitle(), "Great.png");

    // Gives the popup time to grow to full size, since its buttons answer where they are drawn.
    game.wait(0.3s);
    game.takeEvents();
    game.tap(game.homeButton());
    Lines leaving{"effect BtnSound.mp3", "purge", "host BannerHide"};
    for (const std::string& call : day.homeCall)
        leaving.push_back("host " + call);
    EXPECT_EQ(game.deeds(), leaving);
    game.step();
    EXPECT_EQ(game.scene(), "ChooseBunch");
}

INSTANTIATE_TEST_SUITE_P(, EveryDay, testing::ValuesIn(days));

TEST(ExerciseDay, OnlyTheDueButtonAnswersAndOnlyBetweenAnimations)
{
    Game game;
    game.openDay(2);
    game.press(spot::down);
    // The due button is under the second point here, and a second finger is not heard.
    game.touch(engine::TouchPhase::Began, {{1, 1}, spot::up});
    EXPECT_THAT(game.deeds(), ElementsAre());

    game.press(spot::up);
    game.step(6);
    EXPECT_THAT(game.sprite("BT_UP.png").scale(), IsAt(0.65F, 0.65F));
    // That makes 11 of the animation's 12 frames, so both presses below are still ignored and the
    // one sound comes from the first press.
    game.step(5);
    game.press(spot::up);
    game.press(spot::settings);
    EXPECT_THAT(game.deeds(), ElementsAre("effect popup_show.mp3"));
    game.step();

    for (int tap = 0; tap < 3; ++tap) {
        game.press(spot::up);
        game.step(12);
    }
    game.takeEvents();
    game.press(spot::up);
    EXPECT_THAT(game.deeds(), ElementsAre("effect popup_show.mp3"));
    game.step(12);
    // After five presses the lower button is due, so this one on the upper brings no
    // popup_show.mp3.
    game.press(spot::up);
    EXPECT_THAT(game.deeds(), ElementsAre("effect particle.mp3"));
    EXPECT_EQ(game.progress(), 0) << "the turn earned progress";
}

TEST(ExerciseDay, TheHintBlinksOnTheDueButtonAfterAQuietSecond)
{
    Game game;
    game.openDay(2);
    // The hint changes every 60 frames. These looks fall on frames 59, 119, 179 and 239, each one
    // frame before a change.
    for (const char* expected : {"", "up", "", "up"}) {
        game.step(59);
        EXPECT_EQ(visibleHint(game), expected);
        game.step();
    }

    game.exercise(5);
    EXPECT_EQ(visibleHint(game), "");
    game.wait(1s);
    EXPECT_EQ(visibleHint(game), "down");
    game.exercise(5);
    game.wait(1s);
    EXPECT_EQ(visibleHint(game), "up");
}

TEST(ExerciseDay, SheBlinks)
{
    Game game;
    game.openDay(8);
    // The shorter name finds the sprite whichever eye image it shows, and the reference then
    // follows the changes.
    const engine::Sprite& eyes = game.sprite("exercise_8_red_eye");
    for (const char* expected : {"exercise_8_red_eye.png", "exercise_8_red_eye1.png", "exercise_8_red_eye.png"}) {
        game.wait(0.4s);
        EXPECT_EQ(eyes.texture()->name(), expected);
    }
}
