#pragma once

#include "app/SceneLayer.h"

/// The title screen.
class MainMenu final : public SceneLayer {
public:
    bool init() override;

private:
    void AddFigure();
    void AddMoreButton();
    void AddPlayButton();
    void AddTitle();
    /// Squeezes one way, then the other, rests, and takes its shape again.
    [[nodiscard]] Action Wobble(Seconds squeezing, Seconds recovering) const;

    // Two sets of sparkles, each of which schedules the other.
    void StarAnimation_1();
    void StarAnimation_2();
    void AddSparkles(std::initializer_list<Sparkle> sparkles);

    void TouchOnSprite() override;
    /// The end of the play button's press.
    static void BubbleAdd();

    Sprite* background = nullptr;
    Sprite* figure = nullptr;
    Sprite* moreButton = nullptr;
    Sprite* playButton = nullptr;
    Sprite* title = nullptr;
};
