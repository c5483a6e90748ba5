/*
 * Carries the player to a given screen and reads from the node tree what that screen shows. The
 * open functions play their way there and then empty the event log, so a test sees only its own
 * deeds. The reading functions search the current layer anew at each call and throw if a sprite,
 * label or bar they need is absent.
 */
#include "support/Game.h"

#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"

void Game::openTitle()
{
    reachTitle();
    takeEvents();
}

void Game::openChooser()
{
    reachTitle();
    reachChooser();
    takeEvents();
}

void Game::openDay(int day)
{
    reachDay(day);
    takeEvents();
}

void Game::openBreak()
{
    openDay(1);
    winDay();
    goOn();
    takeEvents();
}

bool Game::hearsTouches()
{
    // Drops earlier events, so a caller must read its deeds first. The answer comes from the whole
    // log, as deeds() would leave out the debug lines.
    takeEvents();
    press({1, 1});
    return !takeEvents().empty();
}

std::vector<engine::Sprite*> Game::sprites(const std::string& image)
{
    return findSprites(*layer(), image);
}

engine::Sprite& Game::sprite(const std::string& image, std::size_t index)
{
    const auto found = sprites(image);
    return index < found.size() ? *found[index] : throw std::runtime_error("no sprite shows " + image);
}

std::vector<Vec2> Game::burstPoints()
{
    std::vector<Vec2> points;
    for (const auto* burst : findAll<engine::ParticleSystem>(*layer()))
        points.push_back(burst->position());
    return points;
}

std::string Game::clockText()
{
    const auto labels = findAll<engine::Label>(sprite("timer.png"));
    return labels.at(0)->text() + labels.at(1)->text();
}

float Game::progress()
{
    return findAll<engine::ProgressBar>(*layer()).at(0)->percent();
}

std::string Game::popupTitle()
{
    engine::Sprite& panel = sprite("Alert_bg.png");
    // The search starts with the panel itself, so index 0 is its background and index 1 the first
    // sprite on it.
    return panel.isVisible() ? findAll<engine::Sprite>(panel).at(1)->texture()->name() : "no popup";
}

std::vector<int> Game::cardsOnShow()
{
    std::vector<int> days;
    for (int day = 1; day <= 10; ++day) {
        // The ".png" matters: names are matched by their beginning, and "Day_1" alone would also
        // find day 10.
        const engine::Sprite& card = sprite("Day_" + std::to_string(day) + ".png");
        const bool inSlot = testing::Matches(IsNear(toWindow(spot::cardOfDay(day))))(card.position());
        // Cards that are hidden or wholly outside the view are left out. One still sliding in is
        // in view but off its slot and adds a 0, so a settled page gives 4, 5, 6.
        if (card.isVisible() && card.boundingBox().intersects(engine::Rect::of(view().size())))
            days.push_back(inSlot && std::abs(card.scale().x - scale()) < 1e-4 ? day : 0);
    }
    return days;
}
