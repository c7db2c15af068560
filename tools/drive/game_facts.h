#pragma once

#include "engine/scene/node.h"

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
/// The close button of the request for a rating, once it is up; empty otherwise.
Engine::Ref<Engine::Node> RatingRequestClose();

}

}
