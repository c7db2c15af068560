#include "drive/game_facts.h"

#include "drive/driver.h"
#include "engine/scene/world.h"

namespace Drive::Game {

void SwitchTo(const std::string& scene) {
    Engine::World::Load(scene);
}

bool IsChangingScene() {
    return false;
}

std::optional<int> StarsOnEndPanel() {
    return std::nullopt;
}

void ReportSoundsTo(Driver&) {}

}
