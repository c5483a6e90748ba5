/*
 * Gives screens their scaling, touch handling, sounds and particle bursts. `init` computes the
 * scales from the window size, and the sprite helpers and actions depend on them, so a screen can
 * place nothing before it has run. A touch-down is logged, stored in `touchPoint` as a layer
 * point, and then passed to the screen's own hooks, whose hit tests read that stored point. Moves
 * go straight to `TouchMoved` and leave `touchPoint` as it was.
 */
#include "app/SceneLayer.h"

#include "engine/Engine.h"

#include <algorithm>

using namespace engine::actions;

namespace {

/// Only the first touch of an event counts.
Vec2 WindowPointOf(engine::Touches touches)
{
    return engine::runner().toWindowPoint(touches.front());
}

} // namespace

SceneLayer::SceneLayer(int burstZ) : winSize(engine::runner().windowSize()), burstZ(burstZ) {}

bool SceneLayer::init()
{
    if (!Layer::init())
        return false;

    touchListener = listen({
        .began = [this](engine::Touches touches) { TouchBegan(WindowPointOf(touches)); },
        .moved = [this](engine::Touches touches) { TouchMoved(LayerPointOf(WindowPointOf(touches))); },
        .ended = nullptr, // Lifting a finger means nothing on any screen.
    });
    // A window of 2272 × 960 gives ratios of 2 and 1.5, so `scaleMin` is 1.5: positions spread
    // twice as far across, while sprites grow by half.
    scaleX = winSize.width / designSize.width;
    scaleY = winSize.height / designSize.height;
    scaleMin = std::min(scaleX, scaleY);
    return true;
}

Vec2 SceneLayer::GetPositionMin(Vec2 designPoint) const
{
    return {designPoint.x * scaleX, designPoint.y * scaleY};
}

float SceneLayer::Scaled(double factor) const
{
    return static_cast<float>(scaleMin * factor);
}

Sprite* SceneLayer::AddSprite(const std::string& image, Vec2 designPoint, double factor, int z)
{
    Sprite* sprite = add(std::make_unique<Sprite>(image), z);
    sprite->setScale(Scaled(factor));
    sprite->setPosition(GetPositionMin(designPoint));
    return sprite;
}

Sprite* SceneLayer::AddBackdrop(const std::string& image, int z)
{
    Sprite* backdrop = add(std::make_unique<Sprite>(image), z);
    backdrop->setScale({scaleX, scaleY});
    backdrop->setPosition({winSize.width / 2, winSize.height / 2});
    return backdrop;
}

Action SceneLayer::Pulse(Seconds half, double shrunk, double resting) const
{
    return sequence(scaleTo(half, Scaled(shrunk)), scaleTo(half, Scaled(resting)));
}

Action SceneLayer::Twinkle(Seconds wait) const
{
    // Growing is visible only if the star starts at scale 0, as with a factor of 0 in `AddSprite`.
    return sequence(delay(wait), parallel(scaleTo(0.7s, scaleMin), rotateBy(0.7s, 180)), scaleTo(0.7s, 0));
}

Action SceneLayer::EyeBlink(Seconds beat, const std::string& open, const std::string& shut)
{
    return repeatForever(animate(beat, {open, open, shut}));
}

Action SceneLayer::SoundStep(const char* file)
{
    // The step keeps the pointer, not the text, so the name must outlive the action, as a string
    // literal does. `CallSound` is virtual, so whatever the screen adds to it happens here too.
    return call([this, file] { CallSound(file); });
}

Action SceneLayer::UnlockStep()
{
    return call([this] { TouchEnable(true); });
}

void SceneLayer::PlayEffect(const char* file)
{
    engine::audio().playEffect(file, {.loop = false, .pitch = 1, .pan = 0, .gain = 1});
}

void SceneLayer::CallSound(const char* file)
{
    PlayEffect(file);
}

void SceneLayer::CallPartical(Vec2 windowPoint, const char* file)
{
    auto burst = engine::ParticleSystem::load(file);
    if (!burst)
        return;

    lastParticle = add(std::move(burst), burstZ);
    lastParticle->setPosition(windowPoint);
    lastParticle->setScale(scaleMin);
    // Bursts can overlap. If a second starts one second after the first, `lastParticle` already
    // points to the second when the first ends, and the comparison keeps it from being cleared too
    // early. Forgetting comes before `removeSelf`, so that the pointer does not outlive its burst.
    const auto forget = [this, leaving = lastParticle] {
        if (lastParticle == leaving)
            lastParticle = nullptr;
    };
    lastParticle->run(sequence(delay(3s), call(forget), removeSelf()));
}

void SceneLayer::TouchEnable(bool enabled)
{
    touchListener->enabled = enabled;
}

void SceneLayer::TouchBegan(Vec2 windowPoint)
{
    LogTouch(windowPoint);
    touchPoint = LayerPointOf(windowPoint);
    BeforeHitTests(windowPoint);
    TouchOnSprite();
}

void SceneLayer::LogTouch(Vec2 windowPoint) const
{
    engine::logger().debug("X=%f ,Y=%f", windowPoint.x, windowPoint.y);
}

Vec2 SceneLayer::LayerPointOf(Vec2 windowPoint) const
{
    // Where the layer can give no local point, the window point stands in for it.
    return toLocal(windowPoint).value_or(windowPoint);
}

bool SceneLayer::IsHit(const Node* sprite) const
{
    return sprite->boundingBox().contains(touchPoint);
}

bool SceneLayer::IsHitAndVisible(const Node* sprite) const
{
    return IsHit(sprite) && sprite->isVisible();
}

bool SceneLayer::IsHitAndLit(const Node* button) const
{
    return IsHitAndVisible(button) && button->opacity() == litOpacity;
}
