#pragma once

#include <optional>
#include <string>

namespace Drive {

class Driver;

/// The little that the runner must know of the game above the engine.
namespace Game {

void SwitchTo(const std::string& scene);
/// From the asking until the new scene is uncovered.
bool IsChangingScene();
/// The stars earned, once the end panel has opened.
std::optional<int> StarsOnEndPanel();
void ReportSoundsTo(Driver& driver);

}

}
