#pragma once

#include "engine/core/data.h"

#include <optional>

/// Reads scene and template files into plain descriptions of nodes: templates are written out where they are
/// placed, overrides are applied, and every component has its full name. docs/content.md tells the format.
namespace Engine::SceneFile {

std::vector<std::string> SceneNames();
Data::List ReadScene(const std::string& name);
std::optional<Data> ReadTemplate(const std::string& name);

/// In a node's description, keys that begin with a capital are components; "Type#2" is a second one of a type.
bool IsComponentKey(std::string_view key);
std::string ComponentType(const std::string& key);

}
