#pragma once

#include <string>
#include <vector>

/// A run of consecutive frame numbers, both ends included.
struct FrameGroup {
    int first = 0;
    int last = 0;

    [[nodiscard]] FrameGroup Backwards() const { return {last, first}; }
};

/// The file of one of an exercise's images. `part` is a frame number, "eye" or "eye1".
[[nodiscard]] inline std::string FigureImage(int family, const std::string& part)
{
    return "exercise_" + std::to_string(family) + "_red_" + part + ".png";
}

/// The files of a group's frames from first to last, which may count down.
[[nodiscard]] inline std::vector<std::string> FigureImages(int family, FrameGroup group)
{
    const int step = group.first <= group.last ? 1 : -1;
    std::vector<std::string> images;
    for (int frame = group.first; frame != group.last + step; frame += step)
        images.push_back(FigureImage(family, std::to_string(frame)));
    return images;
}
