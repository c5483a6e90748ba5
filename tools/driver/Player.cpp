/*
 * Plays by design points, which are turned into window points for each tap, and waits in whole
 * frames. The methods build on each other's timing: reachTitle(), reachChooser() and chooseDay(),
 * then winDay(), goOn() and playBreak() for each day. tapsThisDay_ tells tapExercise() which
 * button is due and winDay() how many taps are left.
 */
#include "driver/Player.h"

#include <cmath>

namespace driver {

using namespace std::chrono_literals;
using engine::Vec2;

namespace {

constexpr engine::Size design{1136, 640};
constexpr Vec2 centre{568, 320};

} // namespace

Player::Player(const Options& options) : Driver(options)
{
    if (!launch())
        throw std::runtime_error("the game did not launch");
    step();
}

Vec2 Player::toWindow(Vec2 designPoint) const
{
    return {designPoint.x * (view().size().width / design.width),
            designPoint.y * (view().size().height / design.height)};
}

float Player::scale() const
{
    const Vec2 ratios = toWindow({1, 1});
    // A 2048 by 1536 window has ratios of about 1.80 and 2.4, so the scale is 1.80.
    return std::min(ratios.x, ratios.y);
}

Vec2 Player::homeButton() const
{
    // The centre is stretched on each axis separately, but the offset by scale() alone.
    return toWindow(centre) + Vec2{-85, -50} * scale();
}

Vec2 Player::nextButton() const
{
    return toWindow(centre) + Vec2{80, -50} * scale();
}

Vec2 Player::bottleAtLips() const
{
    return toWindow(spot::lips) - Vec2{225, 95} * scale();
}

void Player::wait(engine::Seconds time)
{
    // Rounded, because a quotient just below 18 would otherwise be cut to 17 frames.
    step(static_cast<int>(std::lround(time / frameTime)));
}

void Player::reachDay(int day)
{
    reachTitle();
    reachChooser();
    chooseDay(day);
}

void Player::reachTitle()
{
    wait(2.5s);
}

void Player::reachChooser()
{
    press(spot::play);
    wait(0.3s);
}

void Player::chooseDay(int day)
{
    wait(1.2s);
    // Counts from the first page, three days to each: day 3 needs no press, day 4 one and day 10
    // three.
    for (int page = 0; page < (day - 1) / 3; ++page) {
        press(spot::nextPage);
        wait(1.2s);
    }
    press(spot::cardOfDay(day));
    step();
    tapsThisDay_ = 0;
}

int Player::tapsPerCycle()
{
    const std::string day = scene();
    return day == "Level_1" ? 4 : day == "Level_6" || day == "Level_9" ? 8 : 10;
}

void Player::tapExercise()
{
    // With ten taps to a cycle, counts 0 to 4 press up and 5 to 9 press down.
    const bool rising = tapsThisDay_++ % tapsPerCycle() < tapsPerCycle() / 2;
    press(scene() == "Level_1" ? spot::move : rising ? spot::up : spot::down);
}

void Player::exercise(int taps)
{
    for (int count = 0; count < taps; ++count) {
        tapExercise();
        wait(scene() == "Level_10" ? 0.4s : 0.2s);
    }
}

void Player::winDay()
{
    const int cycles = scene() == "Level_1" ? 23 : 8;
    // Level_1 takes 23 x 4 = 92 taps, Level_6 and Level_9 take 64 and the rest 80, less those
    // already made.
    exercise(cycles * tapsPerCycle() - tapsThisDay_);
    wait(0.3s);
}

void Player::goOn()
{
    tap(nextButton());
    step();
    // playPlan() enters days 2 to 10 without chooseDay(), so the count has to be cleared here.
    tapsThisDay_ = 0;
}

void Player::wipeDrops()
{
    // press() also ends its touch, so the moves that follow come without a new beginning.
    press(spot::towel);
    for (const Vec2 drop : spot::drops) {
        for (int rub = 0; rub < 4; ++rub)
            dragTo(drop);
    }
}

void Player::giveBottle()
{
    press(spot::water);
    touch(engine::TouchPhase::Moved, {bottleAtLips()});
}

void Player::playBreak()
{
    wipeDrops();
    giveBottle();
    wait(7s);
}

void Player::playPlan()
{
    // Only the first day is chosen. Each break leads on to the next day, and the tenth to the
    // chooser.
    chooseDay(1);
    for (int day = 1; day <= 10; ++day) {
        winDay();
        goOn();
        playBreak();
    }
}

} // namespace driver
