#pragma once

#include "app/FigureImages.h"
#include "engine/Geometry.h"

#include <optional>
#include <span>

enum class ControlVariant {
    SingleButton, ///< One button plays the frame groups round and round.
    UpDown,       ///< One button plays them forwards, then the other plays them back.
};

/// The things that a day adds to the common layout.
enum class DayElement {
    dayBadge,
    moveButton,
    moveHint,
    upButton,
    downButton,
    upHint,
    downHint,
    shadow,
    rug,
    figure,
    eyeOverlay,
};

using HostCall = void (*)();

/// All that one day has of its own.
struct LevelProfile {
    int dayNumber = 0;
    ControlVariant controlVariant = ControlVariant::UpDown;
    /// The number in the names of the figure's images.
    int frameFamily = 0;
    /// One tap plays one group.
    std::span<const FrameGroup> frameGroups;
    float progressPerCycle = 13;
    engine::Vec2 figurePosition{568, 320};
    std::optional<float> rugY{};
    bool hasShadow = false;
    bool hasEyeOverlay = false;
    /// In the badge's own coordinates.
    float dayLabelX = 98;
    /// How the clock shows its seconds until the first tick.
    const char* entrySecondsFormat = "%d";
    /// Back to front.
    std::span<const DayElement> childOrder;
    HostCall bannerOnEntry = nullptr;
    /// Made after the popup's Home button has asked for the chooser. Null for none.
    HostCall homeHostCall = nullptr;
};

/// `day` is 1 to 10.
[[nodiscard]] const LevelProfile& ProfileOfDay(int day);
