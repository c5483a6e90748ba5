#pragma once

#include "engine/Interface.h"
#include "engine/Seconds.h"

#include <memory>
#include <optional>

namespace engine {

class Node;
class Playback;

/// One kind of action, with how far it has got. Actions.h makes them.
class Step : public Interface {
public:
    /// Goes to the beginning, taking the node as it is now for the starting state. Changes nothing that is seen.
    virtual void start(Node& /*node*/) {}

    /// Spends `time`. A step that ends returns what is left of it, for the step that follows.
    virtual std::optional<Seconds> advance(const Playback& playback, Seconds time) = 0;
};

using Action = std::unique_ptr<Step>;

/// An action as it runs on a node. Stopping only marks it, since it may be the one whose call-back is under way.
class Playback {
public:
    Playback(Node& node, Action action) : node_(node), action_(std::move(action)) {}

    [[nodiscard]] Node& node() const { return node_; }
    [[nodiscard]] bool isOver() const { return state_ == State::Over; }

    void startIfNew()
    {
        if (state_ != State::New)
            return;
        state_ = State::Running;
        action_->start(node_);
    }

    void advance(Seconds time)
    {
        if (state_ == State::Running && action_->advance(*this, time))
            stop();
    }

    void stop() { state_ = State::Over; }

private:
    enum class State { New, Running, Over };

    Node& node_;
    Action action_;
    State state_ = State::New;
};

} // namespace engine
