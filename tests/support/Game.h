#pragma once

#include "driver/Player.h"
#include "support/Inspection.h"

namespace spot = driver::spot;

/// The launched game, with a player's eyes and ears.
class Game : public driver::Player {
public:
    using Player::Player;

    // Each plays from the launch to the first frame of that screen, and forgets what happened on the way.
    void openTitle();
    void openChooser();
    void openDay(int day);
    /// The break after day 1.
    void openBreak();

    /// What has happened since the last look, the debug log aside.
    [[nodiscard]] Lines deeds() { return deedsIn(takeEvents()); }
    /// Touches an empty corner, and tells by the log whether the screen heard it.
    [[nodiscard]] bool hearsTouches();

    [[nodiscard]] std::vector<engine::Sprite*> sprites(const std::string& image);
    /// Of the sprites whose image's name begins so. Throws if there is none.
    [[nodiscard]] engine::Sprite& sprite(const std::string& image, std::size_t index = 0);
    [[nodiscard]] bool has(const std::string& image) { return !sprites(image).empty(); }
    [[nodiscard]] std::vector<Vec2> burstPoints();

    /// In a day: the image that the figure shows, the clock's two texts joined, and the bar.
    [[nodiscard]] std::string figureImage() { return sprite("exercise_").texture()->name(); }
    [[nodiscard]] std::string clockText();
    [[nodiscard]] float progress();
    [[nodiscard]] std::string popupTitle();

    /// In the chooser: the days whose cards stand in their slots at full size. A card that is neither there nor
    /// parked out of sight adds a 0.
    [[nodiscard]] std::vector<int> cardsOnShow();
};
