// The actions that take time.

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine::actions {
namespace {

// Sixty sixtieths can add up to a hair under one, and the step must still end in that frame. The hair is passed on as
// a debt, so nothing drifts.
constexpr Seconds roundingError = 1us;

Vec2 between(Vec2 from, Vec2 to, float progress)
{
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// Lets its time pass. The others add what changes meanwhile.
class Timed : public Step {
public:
    // Used as it is, with both hooks empty, this class is a plain delay.
    explicit Timed(Seconds duration) : duration_(duration) {}

    // Final, so that no subclass can skip the reset that lets a step be started again. Subclasses
    // take their starting state in begin.
    void start(Node& node) final
    {
        elapsed_ = 0s;
        begin(node);
    }

    std::optional<Seconds> advance(const Playback& playback, Seconds time) final
    {
        elapsed_ += time;
        // With a duration of 0.5 s, 0.4 s elapsed and 0.25 s more to spend, the step ends and
        // returns 0.15 s. An end reached by rounding returns a slightly negative time, at most 1
        // µs below zero.
        if (elapsed_ + roundingError >= duration_) {
            // Progress is exactly 1 here, whatever the overshoot, so the node lands on its target.
            apply(playback.node(), 1);
            return elapsed_ - duration_;
        }
        // A debt from the step before can leave the elapsed time at or below zero, and that counts
        // as progress 0. A zero duration never gets as far as the division.
        apply(playback.node(), elapsed_ > roundingError ? static_cast<float>(elapsed_ / duration_) : 0);
        return std::nullopt;
    }

protected:
    [[nodiscard]] Seconds elapsed() const { return elapsed_; }

private:
    virtual void begin(Node& /*node*/) {}
    virtual void apply(Node& /*node*/, float /*progress*/) {}

    Seconds duration_;
    Seconds elapsed_{};
};

// Moves in a straight line with hops on top. Several moves may run on one node, but only the one
// with the latest claim places it.
class Move final : public Timed {
public:
    Move(Seconds duration, Vec2 target, float height, int jumps)
        : Timed(duration), target_(target), height_(height), jumps_(static_cast<float>(jumps))
    {}

private:
    void begin(Node& node) override
    {
        from_ = node.position();
        claim_ = node.claimPosition();
    }

    void apply(Node& node, float progress) override
    {
        // An overtaken move stops placing the node but still uses up its time, so the steps after
        // it keep their timing.
        if (!node.isLatestClaim(claim_))
            return;
        // Each hop is a parabola over its share of the time. With two jumps, progress 0.25 gives
        // arc 0.5 and the full height, and progress 0.5 gives arc 0, back on the line. At progress
        // 1 a whole number of jumps leaves no remainder, so the move ends on the target.
        const float arc = std::fmod(progress * jumps_, 1.0F);
        node.setPosition(between(from_, target_, progress) + Vec2{0, 4 * height_ * arc * (1 - arc)});
    }

    Vec2 target_;
    float height_;
    float jumps_;
    Vec2 from_;
    unsigned claim_ = 0;
};

class Scale final : public Timed {
public:
    Scale(Seconds duration, Vec2 target) : Timed(duration), target_(target) {}

private:
    void begin(Node& node) override { from_ = node.scale(); }
    void apply(Node& node, float progress) override { node.setScale(between(from_, target_, progress)); }

    Vec2 target_;
    Vec2 from_;
};

class Rotate final : public Timed {
public:
    Rotate(Seconds duration, float degrees) : Timed(duration), degrees_(degrees) {}

private:
    // The angle is read at each start, so a repeated turn goes on from where the last one ended.
    void begin(Node& node) override { from_ = node.rotation(); }
    void apply(Node& node, float progress) override { node.setRotation(from_ + degrees_ * progress); }

    float degrees_;
    float from_ = 0;
};

class Animate final : public Timed {
public:
    // The duration follows from the list: five images at 0.2 s make 1 s. An empty list makes a
    // step of no length.
    Animate(Seconds perImage, const std::vector<std::string>& images, Loading loading)
        : Timed(perImage * images.size()), perImage_(perImage)
    {
        // Without Loading::Now the texture stays null here and is fetched when its frame is first
        // shown.
        for (const std::string& image : images)
            frames_.push_back({image, loading == Loading::Now ? textures().image(image) : nullptr});
    }

private:
    struct Frame {
        std::string image;
        SharedTexture texture;
    };

    void apply(Node& node, float progress) override
    {
        // On a node that is not a Sprite nothing changes, but the time still passes.
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || frames_.empty())
            return;
        const std::size_t last = frames_.size() - 1;
        // At 0.2 s an image, 0.5 s elapsed gives index 2. The added microsecond keeps a sum just
        // short of a boundary from showing the old image for one frame more. At progress 1 the
        // quotient would point past the end, so the last image is taken directly.
        const auto index = progress < 1 ? static_cast<std::size_t>((elapsed() + roundingError) / perImage_) : last;
        Frame& frame = frames_[std::min(index, last)];
        if (!frame.texture)
            frame.texture = textures().image(frame.image);
        sprite->setTexture(frame.texture);
    }

    Seconds perImage_;
    std::vector<Frame> frames_;
};

} // namespace

Action delay(Seconds duration)
{
    return std::make_unique<Timed>(duration);
}

Action moveTo(Seconds duration, Vec2 target)
{
    // With no jumps the arc stays 0, which leaves the straight line.
    return jumpTo(duration, target, 0, 0);
}

Action jumpTo(Seconds duration, Vec2 target, float height, int jumps)
{
    return std::make_unique<Move>(duration, target, height, jumps);
}

Action scaleTo(Seconds duration, Vec2 target)
{
    return std::make_unique<Scale>(duration, target);
}

Action scaleTo(Seconds duration, float target)
{
    return scaleTo(duration, {target, target});
}

Action rotateBy(Seconds duration, float degrees)
{
    return std::make_unique<Rotate>(duration, degrees);
}

Action animate(Seconds perImage, const std::vector<std::string>& images, Loading loading)
{
    return std::make_unique<Animate>(perImage, images, loading);
}

} // namespace engine::actions
