#pragma once

#include "engine/core/event.h"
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
/// Those and the bonus stars caught so far, as the panel's slots show them.
std::optional<int> StarSlotsFilled();
void ReportSoundsTo(Driver& driver);
/// The close button of the request for a rating, once it is up; empty otherwise.
Engine::Ref<Engine::Node> RatingRequestClose();
/// The close button of a test ad, once one is up; empty otherwise.
Engine::Ref<Engine::Node> TestAdClose();

/// The card that starts the scene's game on the selection screen; empty where there is none.
Engine::Ref<Engine::Node> GameButton(const std::string& scene);
/// The things floating by in the bonus game that carry a star.
std::vector<Engine::Ref<Engine::Node>> BonusStars();
/// False as the bonus game begins, true as it ends and the end panel's buttons come back.
Engine::Event<bool>& BonusGameEnds();

}

}
