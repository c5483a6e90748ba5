// The actions that are made of others. Any step may stop the playback, so each looks before it goes on.

#include "engine/Actions.h"

#include <algorithm>

namespace engine::actions {
namespace {

// Plays its steps one after another. Starting again goes back to the first step, so a repeat can
// play it afresh.
class Sequence final : public Step {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override { enter(0, node); }

    std::optional<Seconds> advance(const Playback& playback, Seconds time) override
    {
        while (current_ < steps_.size()) {
            // The time that a step leaves goes to the next one in the same frame: if a step hands
            // back 0.2 of 0.5 seconds, the next starts and advances by 0.2 at once.
            const auto left = steps_[current_]->advance(playback, time);
            if (!left || playback.isOver())
                return std::nullopt;
            time = *left;
            enter(current_ + 1, playback.node());
        }
        // With no steps, all of the time comes back.
        return time;
    }

private:
    void enter(std::size_t index, Node& node)
    {
        current_ = index;
        if (current_ < steps_.size())
            steps_[current_]->start(node);
    }

    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

// Gives every branch the same time, and ends with the last of them.
class Parallel final : public Step {
public:
    explicit Parallel(std::vector<Action> steps)
    {
        for (Action& step : steps)
            branches_.push_back({std::move(step)});
    }

    void start(Node& node) override
    {
        for (Branch& branch : branches_) {
            branch.ended = false;
            branch.step->start(node);
        }
    }

    std::optional<Seconds> advance(const Playback& playback, Seconds time) override
    {
        // The branch that ends last leaves the least, so two that end in this frame with 0.3 and
        // 0.1 seconds over give 0.1. Branches that ended in earlier frames don't count.
        Seconds leastLeft = time;
        for (Branch& branch : branches_) {
            if (branch.ended || playback.isOver())
                continue;
            if (const auto left = branch.step->advance(playback, time)) {
                branch.ended = true;
                leastLeft = std::min(leastLeft, *left);
            }
        }
        if (!std::ranges::all_of(branches_, &Branch::ended))
            return std::nullopt;
        return leastLeft;
    }

private:
    struct Branch {
        Action step;
        bool ended = false;
    };

    std::vector<Branch> branches_;
};

class Repeat final : public Step {
public:
    explicit Repeat(Action body) : body_(std::move(body)) {}

    void start(Node& node) override { body_->start(node); }

    std::optional<Seconds> advance(const Playback& playback, Seconds time) override
    {
        // What one round leaves goes to the next: a body of 0.2 seconds given 0.5 starts again
        // with 0.3, then with 0.1, and is still under way when the frame ends.
        while (const auto left = body_->advance(playback, time)) {
            if (playback.isOver())
                break;
            body_->start(playback.node());
            // A body that takes no time runs once a frame, or the frame would never end.
            if (*left >= time)
                break;
            time = *left;
        }
        // It never reports an end, so a step after it in a sequence is not reached.
        return std::nullopt;
    }

private:
    Action body_;
};

} // namespace

Action sequence(std::vector<Action> steps)
{
    return std::make_unique<Sequence>(std::move(steps));
}

Action parallel(std::vector<Action> steps)
{
    return std::make_unique<Parallel>(std::move(steps));
}

Action repeatForever(Action body)
{
    return std::make_unique<Repeat>(std::move(body));
}

} // namespace engine::actions
