#pragma once

#include "engine/Layer.h"

namespace engine {

/// A layer as the scene runner runs it. Nothing in a tree moves until its scene is advanced.
class Scene {
public:
    /// The layer is not null.
    explicit Scene(std::unique_ptr<Layer> layer);

    [[nodiscard]] Layer& layer() const { return *layer_; }

    /// Steps the actions, then the schedules. Whatever a call-back starts waits for the next frame.
    void advance(Seconds time);
    void draw(DrawList& list) const;

private:
    void prepare(Node& node, Seconds time);
    static void collect(Node::Playbacks& playbacks, std::vector<Playback*>& due);

    std::unique_ptr<Layer> layer_;
    std::vector<Playback*> dueActions_;
    std::vector<Playback*> dueSchedules_;
};

} // namespace engine
