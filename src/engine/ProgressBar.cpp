/*
 * Shows part of an image by cutting the texture area and the drawn rectangle by the same
 * fractions, so the scale stays put.
 */
#include "engine/ProgressBar.h"

#include <algorithm>

namespace engine {

void ProgressBar::setPercent(float percent)
{
    percent_ = std::clamp(percent, 0.0F, 100.0F);
}

void ProgressBar::drawSelf(DrawList& list, const Transform& toWindow, float opacity) const
{
    // At 25 percent, with both rates 1 and the midpoint at 0.5, 0.75 is missing and the part runs
    // from 0.375 to 0.625.
    const Vec2 missing = changeRate_ * (1 - percent_ / 100);
    const Vec2 from{missing.x * midpoint_.x, missing.y * midpoint_.y};
    const Vec2 to = from + Vec2{1, 1} - missing;
    const auto [width, height] = size();
    list.add(texture_, {from, to}, {{from.x * width, from.y * height}, {to.x * width, to.y * height}}, toWindow,
             Colour{}.faded(opacity));
}

} // namespace engine
