#include "app/FoldingMenu.h"

using namespace engine::actions;

namespace {

constexpr Seconds hopTime = 0.3s;
constexpr int farthestSlot = FoldingMenu::buttonCount;

/// One hop to every slot from `first` to `last`. Slot 0 is home.
Action Hops(const FoldingMenu& menu, const SceneLayer& layer, int first, int last)
{
    const int direction = first <= last ? 1 : -1;
    std::vector<Action> hops;
    for (int slot = first; slot != last + direction; slot += direction)
        hops.push_back(moveTo(hopTime, layer.GetPositionMin(menu.home + menu.spacing * static_cast<float>(slot))));
    return sequence(std::move(hops));
}

/// Sends each button on the way that `journeyOf` gives for its slot.
void Send(const FoldingMenu::Buttons& buttons, Action finale, const std::function<Action(int)>& journeyOf)
{
    for (int slot = 1; slot < farthestSlot; ++slot) {
        if (Node* button = buttons[slot - 1])
            button->run(journeyOf(slot));
    }
    if (Node* farthest = buttons.back())
        farthest->run(sequence(journeyOf(farthestSlot), std::move(finale)));
}

} // namespace

void FoldingMenu::Open(const SceneLayer& layer, const Buttons& buttons, Action finale) const
{
    Send(buttons, std::move(finale), [&](int slot) { return Hops(*this, layer, 1, slot); });
}

void FoldingMenu::Fold(const SceneLayer& layer, const Buttons& buttons, Action finale) const
{
    // The first hop goes to where the button already stands: a beat of stillness after the press.
    Send(buttons, std::move(finale),
         [&](int slot) { return sequence(delay(hopTime * (farthestSlot - slot)), Hops(*this, layer, slot, 0)); });
}
