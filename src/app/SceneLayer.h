#pragma once

#include "engine/Actions.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

#include <string>

using engine::Action;
using engine::Node;
using engine::Seconds;
using engine::Sprite;
using engine::Vec2;

/// A row of a table of twinkling stars.
struct Sparkle {
    Vec2 designPoint;
    Seconds wait{};
};

/// What every screen is built with: the design space, one touch listener, sounds and bursts.
///
/// Screens are laid out in design points, 1136 × 640 with y upwards. Positions stretch with the window on each axis,
/// while sizes follow the smaller of the two ratios, so that nothing is distorted.
class SceneLayer : public engine::Layer {
public:
    static constexpr engine::Size designSize{1136, 640};
    static constexpr Vec2 designCentre{568, 320};

    /// Screens call this first, then add their content.
    bool init() override;

    /// The window point for a design point. Points outside the design space land outside the window.
    [[nodiscard]] Vec2 GetPositionMin(Vec2 designPoint) const;
    /// `scaleMin` times an element's own factor.
    [[nodiscard]] float Scaled(double factor) const;

    /// While touches are off the screen hears none at all.
    void TouchEnable(bool enabled);
    /// Plays an effect. A screen may add what goes with its sounds.
    virtual void CallSound(const char* file);
    /// An effect and nothing else, whatever the screen's `CallSound` adds.
    static void PlayEffect(const char* file);
    /// Shows a burst at a window point for three seconds.
    void CallPartical(Vec2 windowPoint, const char* file);

    Sprite* AddSprite(const std::string& image, Vec2 designPoint, double factor = 1, int z = 0);
    /// A star that grows with half a turn and shrinks away again.
    [[nodiscard]] Action Twinkle(Seconds wait) const;

protected:
    explicit SceneLayer(int burstZ = 50);

    /// An image of the design size, stretched over the whole window.
    Sprite* AddBackdrop(const std::string& image, int z = 0);

    /// Shrinks to one factor and grows back to another, each in `half`.
    [[nodiscard]] Action Pulse(Seconds half, double shrunk, double resting) const;
    /// Endless: open for two beats, shut for one.
    [[nodiscard]] static Action EyeBlink(Seconds beat, const std::string& open, const std::string& shut);
    /// Call-back steps for `CallSound` and for the end of a touch lock.
    [[nodiscard]] Action SoundStep(const char* file);
    [[nodiscard]] Action UnlockStep();

    /// Whether the sprite's box holds `touchPoint`.
    [[nodiscard]] bool IsHit(const Node* sprite) const;
    [[nodiscard]] bool IsHitAndVisible(const Node* sprite) const;
    /// A button's opacity is its state: only a fully opaque one answers.
    [[nodiscard]] bool IsHitAndLit(const Node* button) const;
    static constexpr std::uint8_t litOpacity = 255;

    const engine::Size winSize;
    float scaleX = 0;
    float scaleY = 0;
    float scaleMin = 0;
    /// The last touch-down, as a layer point.
    Vec2 touchPoint;
    /// The latest burst while it lasts, otherwise null.
    engine::ParticleSystem* lastParticle = nullptr;

private:
    [[nodiscard]] Vec2 LayerPointOf(Vec2 windowPoint) const;
    void TouchBegan(Vec2 windowPoint);
    virtual void TouchMoved(Vec2 /*layerPoint*/) {}
    virtual void LogTouch(Vec2 windowPoint) const;
    /// Runs once `touchPoint` is stored, ahead of the hit tests.
    virtual void BeforeHitTests(Vec2 /*windowPoint*/) {}
    /// The screen's hit tests against `touchPoint`. The first hit ends them.
    virtual void TouchOnSprite() = 0;

    const int burstZ;
    engine::TouchListener* touchListener = nullptr;
};
