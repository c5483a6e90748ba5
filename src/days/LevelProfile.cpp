/*
 * Holds the plan as a constant table with one row per day, which ProfileOfDay hands out by
 * reference. The rows share the frame groups, child orders and host calls defined above them.
 * ExerciseDay reads its row throughout the day: for layout on entry, for frames and progress at
 * each tap, and for the host call when Home is pressed.
 */
#include "days/LevelProfile.h"

#include "app/DayState.h"
#include "app/InterfaceJNI.h"

#include <array>

namespace {

using enum ControlVariant;
using enum DayElement;

// Each group names the first and last image of one tap's step, and the next group carries on from
// there. Four groups with two buttons take four taps up and four back, eight for a cycle; day 1's
// single button needs only four. The arrays must outlive the plan, whose spans point into them.
constexpr auto fourPairs = std::to_array<FrameGroup>({{1, 2}, {3, 4}, {5, 6}, {7, 8}});
constexpr auto fivePairs = std::to_array<FrameGroup>({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}});
// At 0.1 seconds an image, {1, 3} holds the touch lock for 0.3 seconds and {10, 13} for 0.4,
// against 0.2 for a pair.
constexpr auto slowFive = std::to_array<FrameGroup>({{1, 3}, {4, 6}, {7, 9}, {10, 13}, {14, 17}});

// An order must list the figure and the buttons and hints of its row's control variant, since the
// tap code uses them without a null test. Each hint follows its button so that it is drawn in
// front.
constexpr std::array oneButton{dayBadge, moveButton, moveHint, figure};
constexpr std::array standing{dayBadge, upButton, downButton, upHint, downHint, figure};
// The rug comes before the figure so that she is drawn on top of it.
constexpr std::array lying{dayBadge, upButton, downButton, upHint, downHint, rug, figure};
// The eye overlay comes after the figure, or her picture would cover the blinking eyes.
constexpr std::array sideRaise{upButton, downButton, upHint, downHint, shadow, dayBadge, figure, eyeOverlay};
constexpr std::array legRaise{upButton, downButton, upHint, downHint, shadow, dayBadge, figure};
constexpr std::array curl{dayBadge, upButton, downButton, upHint, downHint, shadow, figure, eyeOverlay};

constexpr HostCall hideBanner = InterfaceJNI::BannerHide;
constexpr HostCall showBanner = InterfaceJNI::BannerShow_Footer;
constexpr HostCall interstitial = InterfaceJNI::IntertialCall;

// A row names only what differs from the defaults in LevelProfile.
// clang-format off
constexpr std::array<LevelProfile, planLength> plan{{
    // High-knee run
    {.dayNumber = 1, .controlVariant = SingleButton, .frameFamily = 3, .frameGroups = fourPairs,
     .progressPerCycle = 4.5F,
     .childOrder = oneButton, .bannerOnEntry = hideBanner, .homeHostCall = interstitial},
    // Lunge
    {.dayNumber = 2, .frameFamily = 7, .frameGroups = fivePairs, .figurePosition = {650, 320},
     .childOrder = standing, .bannerOnEntry = hideBanner, .homeHostCall = interstitial},
    // Dumbbell side raise
    {.dayNumber = 3, .frameFamily = 1, .frameGroups = fivePairs, .hasShadow = true, .hasEyeOverlay = true,
     .entrySecondsFormat = "0%d",
     .childOrder = sideRaise, .bannerOnEntry = hideBanner, .homeHostCall = interstitial},
    // Sit-up
    {.dayNumber = 4, .frameFamily = 4, .frameGroups = fivePairs, .figurePosition = {568, 260}, .rugY = 165,
     .childOrder = lying, .bannerOnEntry = showBanner, .homeHostCall = interstitial},
    // Squat
    {.dayNumber = 5, .frameFamily = 5, .frameGroups = fivePairs,
     .childOrder = standing, .bannerOnEntry = showBanner, .homeHostCall = interstitial},
    // Jumping jack
    {.dayNumber = 6, .frameFamily = 6, .frameGroups = fourPairs,
     .childOrder = standing, .bannerOnEntry = showBanner, .homeHostCall = interstitial},
    // Standing side leg raise
    {.dayNumber = 7, .frameFamily = 2, .frameGroups = fivePairs, .hasShadow = true,
     .childOrder = legRaise, .bannerOnEntry = hideBanner, .homeHostCall = hideBanner},
    // Dumbbell curl
    {.dayNumber = 8, .frameFamily = 8, .frameGroups = fivePairs, .hasShadow = true, .hasEyeOverlay = true,
     .childOrder = curl, .bannerOnEntry = hideBanner, .homeHostCall = hideBanner},
    // Toe touch
    {.dayNumber = 9, .frameFamily = 9, .frameGroups = fourPairs,
     .childOrder = standing, .bannerOnEntry = hideBanner, .homeHostCall = interstitial},
    // Lying leg raise
    {.dayNumber = 10, .frameFamily = 10, .frameGroups = slowFive, .figurePosition = {568, 310}, .rugY = 135,
     .dayLabelX = 97,
     .childOrder = lying, .bannerOnEntry = hideBanner, .homeHostCall = nullptr},
}};
// clang-format on

} // namespace

// The row is found by its place in the table, not by its dayNumber, so rows must stay in day
// order: day 10 reads index 9. Day 0 turns into a huge unsigned index, and at() throws
// std::out_of_range. The table lasts as long as the program, so ExerciseDay can keep the
// reference.
const LevelProfile& ProfileOfDay(int day)
{
    return plan.at(day - 1);
}
