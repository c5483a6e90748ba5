#include "engine/Scene.h"

namespace engine {

Scene::Scene(std::unique_ptr<Layer> layer) : layer_(std::move(layer)) {}

// The frame's work is listed before any of it runs, and nothing is destroyed until the next listing. That is what
// lets a call-back change the tree, its actions and its schedules freely.
void Scene::advance(Seconds time)
{
    dueActions_.clear();
    dueSchedules_.clear();
    prepare(*layer_, time);

    for (Playback* action : dueActions_)
        action->advance(time);
    for (Playback* schedule : dueSchedules_)
        schedule->advance(time);
}

void Scene::prepare(Node& node, Seconds time)
{
    node.removed_.clear();
    node.age(time);
    collect(node.actions_, dueActions_);
    collect(node.schedules_, dueSchedules_);
    for (const auto& child : node.children_)
        prepare(*child, time);
}

void Scene::collect(Node::Playbacks& playbacks, std::vector<Playback*>& due)
{
    std::erase_if(playbacks, [](const auto& playback) { return playback->isOver(); });
    for (const auto& playback : playbacks) {
        playback->startIfNew();
        due.push_back(playback.get());
    }
}

void Scene::draw(DrawList& list) const
{
    layer_->drawTree(list, {}, 1);
}

} // namespace engine
