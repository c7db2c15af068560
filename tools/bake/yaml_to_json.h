#pragma once

#include <string>

namespace Bake {

/// Turns YAML text into JSON text with the keys in their written order. Every mapping gains "$line" and the root
/// mapping "$file", so that the game can name the place of a fault. Throws std::runtime_error, led by "file:line:".
std::string YamlToJson(const std::string& yaml, const std::string& fileName);

}
