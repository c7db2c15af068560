#pragma once

#include "bake/atlas.h"

#include <filesystem>
#include <optional>

namespace Bake {

/// A file to bake, and what it becomes.
struct Source {
    enum class Kind { Sheet, Yaml, Copy };

    Kind kind = Kind::Copy;
    std::filesystem::path file;
    std::string shownName; ///< As messages name it: "content/common/fruits.svg".
    std::string target;    ///< The baked path; for a sheet, without an ending.
};

/// What the file at `relative` below the content folder bakes to; nothing for notes and sound recipes.
std::optional<Source> Classify(const std::filesystem::path& contentFolder, const std::filesystem::path& relative);

std::vector<Output> BakeSource(const Source& source, const std::string& bytes);

}
