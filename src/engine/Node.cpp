/*
 * Lays out, draws and takes apart a tree of nodes. Transforms are worked out from the properties
 * and the parents whenever they are asked for, so nothing has to be refreshed after a change.
 * Children stay sorted by z, which drawing relies on. Actions and schedules are both lists of
 * playbacks, which are stopped here but not taken out.
 */
#include "engine/Node.h"

#include "engine/Actions.h"

#include <algorithm>

namespace engine {

using namespace actions;

Rect Node::boundingBox() const
{
    return toParent().boundsOf(Rect::of(size()));
}

std::optional<Vec2> Node::toLocal(Vec2 windowPoint) const
{
    return toWindow().undo(windowPoint);
}

Transform Node::toParent() const
{
    const Size extent = size();
    return Transform::place({anchor_.x * extent.width, anchor_.y * extent.height}, position_, scale_, rotation_);
}

Transform Node::toWindow() const
{
    return parent_ ? parent_->toWindow().after(toParent()) : toParent();
}

void Node::adopt(std::unique_ptr<Node> child, int z)
{
    child->parent_ = this;
    child->z_ = z;
    // The upper bound puts a child after those of equal z, so that it is drawn over them: a new 1
    // among 0, 1 and 2 goes in just before the 2.
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z), std::move(child));
}

void Node::removeFromParent()
{
    // Comes before the check for a parent, so that a root's playbacks stop too.
    stopTree();
    if (!parent_)
        return;

    const auto self = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
    // Has to come before the erase, which would otherwise destroy this node inside its own member
    // function.
    parent_->removed_.push_back(std::move(*self));
    parent_->children_.erase(self);
    parent_ = nullptr;
}

void Node::run(Action action)
{
    actions_.push_back(std::make_shared<Playback>(*this, std::move(action)));
}

void Node::stopAllActions()
{
    std::ranges::for_each(actions_, &Playback::stop);
}

void Node::stopTree()
{
    stopAllActions();
    std::ranges::for_each(schedules_, &Playback::stop);
    std::ranges::for_each(children_, &Node::stopTree);
}

// A schedule is an action that is played in the frame's second pass.
ScheduleHandle Node::schedule(Seconds interval, std::function<void()> callBack)
{
    return schedules_.emplace_back(
        std::make_shared<Playback>(*this, repeatForever(sequence(delay(interval), call(std::move(callBack))))));
}

void Node::scheduleOnce(Seconds wait, std::function<void()> callBack)
{
    // No handle is given out, so unschedule() can't reach this one.
    schedules_.push_back(std::make_shared<Playback>(*this, sequence(delay(wait), call(std::move(callBack)))));
}

void Node::unschedule(const ScheduleHandle& schedule)
{
    if (const auto playback = schedule.lock())
        playback->stop();
}

void Node::drawTree(DrawList& list, const Transform& parentToWindow, float parentOpacity) const
{
    if (!visible_)
        return;

    const Transform transform = parentToWindow.after(toParent());
    // A node with opacity 51 under a parent at 0.5 is drawn at 0.1.
    const float opacity = parentOpacity * static_cast<float>(opacity_) / 255;
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->drawTree(list, transform, opacity);
    drawSelf(list, transform, opacity);
    for (; child != children_.end(); ++child)
        (*child)->drawTree(list, transform, opacity);
}

} // namespace engine
