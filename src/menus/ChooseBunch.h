#pragma once

#include "app/DayState.h"
#include "app/SceneLayer.h"

#include <array>

/// The day chooser: ten cards, three to a page, that slide in from outside the window.
class ChooseBunch final : public SceneLayer {
public:
    bool init() override;

    /// Idle: a parade of all the cards, in ChooseBunchParade.cpp.
    void ShapeSelectionFirstTime();

private:
    static constexpr Vec2 leftSlot{250, 320};
    static constexpr Vec2 middleSlot{568, 320};
    static constexpr Vec2 rightSlot{885, 320};

    /// Where a card stands on its page, and where it waits while another page is shown.
    struct Place {
        Vec2 slot;
        Vec2 parking;
        Seconds waitBeforePop{};
    };
    [[nodiscard]] static Place PlaceOf(int card);

    void AddCards();
    void AddArrows();

    void BeforeHitTests(Vec2 windowPoint) override;
    void TouchOnSprite() override;

    // Both run after `pageIndex` has moved on.
    void ShapeSelectionNext();
    void ShapeSelectionPrevious();
    void TurnFromPage(int oldPage);
    void DimArrowsAtTheEnds();
    void ParkCards(int page);
    void BringInCards();

    int pageIndex = 0;
    Sprite* background = nullptr;
    Sprite* backButton = nullptr;
    std::array<Sprite*, planLength> dayCards{};
    Sprite* nextArrow = nullptr;
    Sprite* previousArrow = nullptr;
};
