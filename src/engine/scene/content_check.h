#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Builds every scene, template and record, and loads every file of the other registered kinds, without creating
/// any component. Answers the faults found, each with its file and place.
std::vector<std::string> CheckContent();

}
