#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace Icon {

/// An SVG matrix: a b c d e f.
using Matrix = std::array<double, 6>;

struct Placed {
    std::string sprite;
    Matrix transform;
};

/// The sprites that a bone and those below it show when the skeleton stands at rest, in drawing order, placed
/// relative to that bone. Reads the skeleton and what it extends, as the baker would find them under `content`.
std::vector<Placed> RestPose(const std::filesystem::path& content, const std::string& skeleton,
                             const std::string& bone);

/// The sheet that the skeleton names, as a path under the content folder without ".svg".
std::string SheetOf(const std::filesystem::path& content, const std::string& skeleton);

}
