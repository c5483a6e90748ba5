#pragma once

#include "engine/Geometry.h"
#include "engine/Playback.h"
#include "engine/Seconds.h"

#include <concepts>
#include <functional>
#include <string>
#include <vector>

/// The vocabulary of animation: values that `Node::run` plays.
namespace engine::actions {

using namespace std::chrono_literals;

[[nodiscard]] Action delay(Seconds duration);

/// Of two moves on one node, the one that started later places it; the other only keeps its time.
[[nodiscard]] Action moveTo(Seconds duration, Vec2 target);
/// A move made in `jumps` arcs of the given height.
[[nodiscard]] Action jumpTo(Seconds duration, Vec2 target, float height, int jumps);
[[nodiscard]] Action scaleTo(Seconds duration, Vec2 target);
[[nodiscard]] Action scaleTo(Seconds duration, float target);
/// Clockwise.
[[nodiscard]] Action rotateBy(Seconds duration, float degrees);

enum class Loading { Now, WhenDue };
/// Shows each image in turn on a sprite and leaves it on the last.
[[nodiscard]] Action animate(Seconds perImage, const std::vector<std::string>& images, Loading loading = Loading::Now);

[[nodiscard]] Action show();
[[nodiscard]] Action hide();
[[nodiscard]] Action call(std::function<void()> callBack);
/// Removes the node from its parent, which ends all that it runs.
[[nodiscard]] Action removeSelf();

[[nodiscard]] Action sequence(std::vector<Action> steps);
/// Starts the steps together, in the order given, and ends with the longest.
[[nodiscard]] Action parallel(std::vector<Action> steps);
[[nodiscard]] Action repeatForever(Action body);

/// A list of steps that can still grow. Actions cannot be copied, so braces will not make one.
template <std::same_as<Action>... Actions>
[[nodiscard]] std::vector<Action> listOf(Actions... steps)
{
    std::vector<Action> list;
    list.reserve(sizeof...(steps));
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
[[nodiscard]] Action sequence(Actions... steps)
{
    return sequence(listOf(std::move(steps)...));
}

template <std::same_as<Action>... Actions>
[[nodiscard]] Action parallel(Actions... steps)
{
    return parallel(listOf(std::move(steps)...));
}

} // namespace engine::actions
