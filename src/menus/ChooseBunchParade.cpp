// The chooser's idle member. Nothing invokes it.

#include "menus/ChooseBunch.h"

using namespace engine::actions;

// The cards file through the three slots, the last day first. Those of the first page stop in their own; the others
// leave at the right.
void ChooseBunch::ShapeSelectionFirstTime()
{
    constexpr std::array<Seconds, planLength> waits{7.75s, 6.25s, 5.5s, 4.75s, 4s, 3.25s, 2.5s, 1.25s, 1s, 0s};
    constexpr std::array<Vec2, 4> stops{leftSlot, middleSlot, rightSlot, Vec2{1450, 320}};
    constexpr std::size_t exit = stops.size() - 1;

    nextArrow->setVisible(true);
    previousArrow->setVisible(true);
    for (std::size_t card = 0; card < dayCards.size(); ++card) {
        auto walk = listOf(delay(waits[card]));
        for (std::size_t stop = 0; stop <= std::min(card, exit); ++stop)
            walk.push_back(moveTo(1.5s, GetPositionMin(stops[stop])));
        if (card >= exit)
            walk.push_back(hide());
        dayCards[card]->run(sequence(std::move(walk)));
    }
    pageIndex = 0;
}
