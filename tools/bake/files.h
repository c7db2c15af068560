#pragma once

#include <filesystem>
#include <string>

namespace Bake {

std::string ReadFile(const std::filesystem::path& path);

/// Makes the folders on the way, and swaps the finished file in, so that a running game never reads half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}
