#pragma once

#include "engine/DrawList.h"
#include "engine/Geometry.h"
#include "engine/Interface.h"
#include "engine/Playback.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Names a schedule without keeping it alive.
using ScheduleHandle = std::weak_ptr<Playback>;

/// A place in the scene's tree. It owns its children, its actions and its schedules.
///
/// A node's own coordinates are unscaled and start at its lower left corner. Its position is where its anchor lies in
/// its parent's. Any member may be called from a call-back, on any node.
class Node : public Interface {
public:
    [[nodiscard]] Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }

    [[nodiscard]] Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }

    /// Degrees, clockwise.
    [[nodiscard]] float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// 0 to 255. Children fade with their parent.
    [[nodiscard]] std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

    /// The node's own flag. Children of a hidden node are not drawn either.
    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    /// As a share of the size: the centre unless set.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    [[nodiscard]] virtual Size size() const { return {}; }
    /// In the parent's coordinates.
    [[nodiscard]] Rect boundingBox() const;
    /// A window point in this node's own coordinates. There is none while the node is scaled to nothing.
    [[nodiscard]] std::optional<Vec2> toLocal(Vec2 windowPoint) const;

    /// Higher z draws on top, and so does the later of two with equal z. Negative z draws under this node.
    template <std::derived_from<Node> Child>
    Child* add(std::unique_ptr<Child> child, int z = 0)
    {
        Child* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    /// Ends the actions and schedules of this node and all below it. It is destroyed at the start of the next frame.
    void removeFromParent();
    /// In drawing order.
    [[nodiscard]] std::span<const std::unique_ptr<Node>> children() const { return children_; }
    [[nodiscard]] int z() const { return z_; }

    /// Plays an action, beside any others, from the next frame in which this node's scene runs.
    void run(Action action);
    void stopAllActions();

    /// Calls back after every `interval` that this node's scene runs.
    ScheduleHandle schedule(Seconds interval, std::function<void()> callBack);
    void scheduleOnce(Seconds wait, std::function<void()> callBack);
    static void unschedule(const ScheduleHandle& schedule);

    /// A move claims the position when it starts, and sets it only while its claim is the latest.
    [[nodiscard]] unsigned claimPosition() { return ++latestClaim_; }
    [[nodiscard]] bool isLatestClaim(unsigned claim) const { return claim == latestClaim_; }

private:
    friend class Scene;

    using Playbacks = std::vector<std::shared_ptr<Playback>>;

    /// Lets time pass for a node that moves by itself.
    virtual void age(Seconds /*time*/) {}
    /// `opacity` is 0 to 1, the ancestors' included.
    virtual void drawSelf(DrawList& /*list*/, const Transform& /*toWindow*/, float /*opacity*/) const {}

    void adopt(std::unique_ptr<Node> child, int z);
    void stopTree();
    void drawTree(DrawList& list, const Transform& parentToWindow, float parentOpacity) const;
    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toWindow() const;

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5F, 0.5F};
    float rotation_ = 0;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    int z_ = 0;
    unsigned latestClaim_ = 0;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    /// Removed children wait here, because one of their call-backs may still be under way.
    std::vector<std::unique_ptr<Node>> removed_;
    Playbacks actions_;
    Playbacks schedules_;
};

} // namespace engine
