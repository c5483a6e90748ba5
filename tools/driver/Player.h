#pragma once

#include "driver/Driver.h"

#include <array>

namespace driver {

/// Where things are on the screens, in design points. Written out again here, as a player would learn them.
namespace spot {
using engine::Vec2;
inline constexpr Vec2 play{568, 150}, more{987, 114};
inline constexpr Vec2 nextPage{1090, 302}, previousPage{42, 302}, back{50, 580};
inline constexpr Vec2 move{1065, 320}, up{1065, 360}, down{1065, 230}, clock{1043, 595};
inline constexpr Vec2 settings{45, 595}, backMenu{45, 515}, music{45, 435}, like{45, 355}, share{45, 275};
inline constexpr Vec2 towel{960, 250}, water{960, 450}, lips{574, 192};
inline constexpr std::array<Vec2, 7> drops{
    {{490, 395}, {580, 425}, {588, 332}, {480, 260}, {522, 188}, {630, 242}, {650, 195}}};

/// On its own page.
constexpr Vec2 cardOfDay(int day)
{
    constexpr std::array<float, 3> slots{250, 568, 885};
    return {slots.at(day == 10 ? 1 : (day - 1) % 3), 320};
}
} // namespace spot

/// Plays the game by touches alone, for the tests and the benchmark.
class Player : public Driver {
public:
    /// Launches the game and shows its first frame.
    explicit Player(const Options& options = {});

    [[nodiscard]] engine::Vec2 toWindow(engine::Vec2 designPoint) const;
    [[nodiscard]] float scale() const;
    /// These three are window points, since they hang on a sprite's scale.
    [[nodiscard]] engine::Vec2 homeButton() const;
    [[nodiscard]] engine::Vec2 nextButton() const;
    [[nodiscard]] engine::Vec2 bottleAtLips() const;

    void wait(engine::Seconds time);
    void press(engine::Vec2 designPoint) { tap(toWindow(designPoint)); }
    void dragTo(engine::Vec2 designPoint) { touch(engine::TouchPhase::Moved, {toWindow(designPoint)}); }

    /// From the launch to the day's first frame.
    void reachDay(int day);

    // Each goes on from where the one before leaves off.
    void reachTitle();
    /// Ends in the chooser's first frame.
    void reachChooser();
    /// Ends in the day's first frame.
    void chooseDay(int day);
    /// Taps the button that is due, and lets no time pass.
    void tapExercise();
    /// Each tap is followed by the wait for its animation.
    void exercise(int taps);
    /// Ends with the popup fully grown.
    void winDay();
    /// Presses the popup's Next button. Ends in the first frame of what follows.
    void goOn();
    void wipeDrops();
    /// Lets no time pass.
    void giveBottle();
    /// Ends in the first frame of what follows.
    void playBreak();
    /// From the chooser through all ten days and breaks, back to the chooser.
    void playPlan();

private:
    [[nodiscard]] int tapsPerCycle();

    int tapsThisDay_ = 0;
};

} // namespace driver
