// The break's idle member. Nothing invokes it.

#include "break/DrinkWater.h"

using namespace engine::actions;

void DrinkWater::MenuAnimation()
{
    constexpr FoldingMenu flyOut{.home = {65, 605}, .spacing = {100, 0}};

    // The farthest item ends the touch lock, so without it there must be none.
    if (menuItems.back())
        TouchEnable(false);
    menuOpen = !menuOpen;

    if (menuToggle) {
        menuToggle->setPosition(GetPositionMin(flyOut.home));
        if (menuOpen)
            menuToggle->run(Pulse(0.15s, 0.7, 0.8));
    }
    if (menuOpen)
        flyOut.Open(*this, menuItems, UnlockStep());
    else
        flyOut.Fold(*this, menuItems, UnlockStep());
}
