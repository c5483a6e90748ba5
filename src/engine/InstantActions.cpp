// The actions that take no time.

#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine::actions {
namespace {

// Applies its effect when it is advanced, not when it is started, and hands back the whole time,
// so a sequence goes on to its next step in the same frame.
class Instant final : public Step {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    std::optional<Seconds> advance(const Playback& playback, Seconds time) override
    {
        effect_(playback.node());
        return time;
    }

private:
    std::function<void(Node&)> effect_;
};

} // namespace

Action show()
{
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

Action call(std::function<void()> callBack)
{
    return std::make_unique<Instant>([callBack = std::move(callBack)](Node&) { callBack(); });
}

// Removal also stops the playback that is running this step, so later steps of its sequence don't
// run.
Action removeSelf()
{
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

} // namespace engine::actions
