#pragma once

#include "app/SceneLayer.h"

#include <array>

/// The motion of four buttons that unfold in a line from under a fifth.
struct FoldingMenu {
    static constexpr int buttonCount = 4;
    /// Nearest the home point first. An absent button is null.
    using Buttons = std::array<Node*, buttonCount>;

    Vec2 home;    ///< The design point under which they fold.
    Vec2 spacing; ///< From one slot to the next, in design points.

    /// They leave together, and at every slot one stays behind. `finale` runs when the farthest has arrived.
    void Open(const SceneLayer& layer, const Buttons& buttons, Action finale) const;
    /// The farthest sets off first and picks up the others, so that all get home together. Then `finale` runs.
    void Fold(const SceneLayer& layer, const Buttons& buttons, Action finale) const;
};
