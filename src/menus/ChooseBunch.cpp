/*
 * Runs a paged chooser whose cards wait at parking points until their page is shown. A tap on an
 * arrow changes pageIndex first; the turn then locks touches, dims the arrows, sends the old
 * page's cards away and brings in the new ones. The entrance of the new page's last card ends with
 * the unlock step. A tap on a card sets Level_Index and opens that level.
 */
#include "menus/ChooseBunch.h"

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"

#include <algorithm>

using namespace engine::actions;

namespace {

// Cards and pages count from 0.
constexpr int cardsPerPage = 3;
constexpr int lastCard = planLength - 1;
// Ten cards give lastCard 9 and lastPage 3: three full pages and one with a single card.
constexpr int lastPage = lastCard / cardsPerPage;
constexpr std::uint8_t dimmedOpacity = 170;

int FirstCardOf(int page)
{
    return page * cardsPerPage;
}

int LastCardOf(int page)
{
    // The limit matters on the last page, where page 3 would otherwise run to card 11.
    return std::min(FirstCardOf(page + 1) - 1, lastCard);
}

} // namespace

// Card 4 has remainder 1 and takes the middle place. Card 9 has remainder 0 and would stand at the
// left, so it is singled out.
ChooseBunch::Place ChooseBunch::PlaceOf(int card)
{
    constexpr std::array<Place, cardsPerPage> places{{
        {leftSlot, {-400, 320}, 0s},
        {middleSlot, {568, -400}, 0.2s},
        {rightSlot, {1436, 320}, 0.4s},
    }};
    // The last card has its page to itself, and nobody to wait for.
    return card == lastCard ? Place{middleSlot, places[1].parking, 0s} : places[card % cardsPerPage];
}

bool ChooseBunch::init()
{
    if (!SceneLayer::init())
        return false;

    background = AddBackdrop("BG.png");
    backButton = AddSprite("BT_Back.png", {50, 580}, 0.8);
    // The cards must exist before BringInCards runs actions on them.
    AddCards();
    AddArrows();
    // The first page comes in with no touch lock.
    BringInCards();
    InterfaceJNI::BannerHide();
    return true;
}

void ChooseBunch::AddCards()
{
    // The image names count from 1, so card 0 shows Day_1.png.
    for (int card = 0; card <= lastCard; ++card)
        dayCards[card] = AddSprite("Day_" + std::to_string(card + 1) + ".png", PlaceOf(card).parking);
}

void ChooseBunch::AddArrows()
{
    nextArrow = AddSprite("Next_bt.png", {1090, 302}, 0.85);
    previousArrow = AddSprite("Next_bt.png", {42, 302}, 0.85);
    previousArrow->setFlippedX(true);
    // This sets the opacity of both arrows, so it comes after both are made.
    DimArrowsAtTheEnds();
}

void ChooseBunch::BeforeHitTests(Vec2 /*windowPoint*/)
{
    if (IsHitAndVisible(backButton))
        PlayEffect("ClickOnButton.mp3");
}

void ChooseBunch::TouchOnSprite()
{
    for (int card = 0; card <= lastCard; ++card) {
        if (IsHitAndVisible(dayCards[card])) {
            // Levels count from 1, cards from 0.
            Level_Index = card + 1;
            PlayEffect("test10.mp3");
            SceneManager::OnLevel(Level_Index);
            return;
        }
    }

    if (IsHitAndLit(nextArrow)) {
        ++pageIndex;
        PlayEffect("next.mp3");
        ShapeSelectionNext();
    } else if (IsHitAndLit(previousArrow)) {
        --pageIndex;
        PlayEffect("next.mp3");
        ShapeSelectionPrevious();
    } else if (IsHitAndVisible(backButton)) {
        PlayEffect("test10.mp3");
        SceneManager::OnMainMenu();
        InterfaceJNI::IntertialCall();
    }
}

void ChooseBunch::ShapeSelectionNext()
{
    pageIndex = std::min(pageIndex, lastPage);
    // The index has already moved on: going from page 1 to 2, it is page 1 that is parked.
    TurnFromPage(pageIndex - 1);
}

void ChooseBunch::ShapeSelectionPrevious()
{
    pageIndex = std::max(pageIndex, 0);
    TurnFromPage(pageIndex + 1);
}

// No card's running actions are stopped. Its latest move places it, and an earlier entrance may end this lock early.
void ChooseBunch::TurnFromPage(int oldPage)
{
    // Touches are locked before any card moves, and the unlock step in BringInCards opens them
    // again.
    TouchEnable(false);
    DimArrowsAtTheEnds();
    ParkCards(oldPage);
    BringInCards();
}

void ChooseBunch::DimArrowsAtTheEnds()
{
    nextArrow->setOpacity(pageIndex < lastPage ? litOpacity : dimmedOpacity);
    previousArrow->setOpacity(pageIndex > 0 ? litOpacity : dimmedOpacity);
}

void ChooseBunch::ParkCards(int page)
{
    // Every card goes back to the side it came from, as PlaceOf gives one parking point for both
    // directions.
    for (int card = FirstCardOf(page); card <= LastCardOf(page); ++card)
        dayCards[card]->run(sequence(show(), moveTo(0.25s, GetPositionMin(PlaceOf(card).parking))));
}

void ChooseBunch::BringInCards()
{
    for (int card = FirstCardOf(pageIndex); card <= LastCardOf(pageIndex); ++card) {
        const Place place = PlaceOf(card);
        // All cards of a page slide in together for 0.5 s, and the waits then stagger their pops.
        // On a full page these begin at 0.5, 0.7 and 0.9 s and last 0.3 s each, with the sound
        // halfway through.
        auto entrance = listOf(show(), moveTo(0.5s, GetPositionMin(place.slot)), delay(place.waitBeforePop),
                               scaleTo(0.15s, Scaled(0.85)), SoundStep("Button_Effect.mp3"), scaleTo(0.15s, scaleMin));
        // The last card has the longest wait on its page, so the unlock follows all the pops:
        // after 1.2 s on a full page, 0.8 s on the last.
        if (card == LastCardOf(pageIndex))
            entrance.push_back(UnlockStep());
        dayCards[card]->run(sequence(std::move(entrance)));
    }
}
