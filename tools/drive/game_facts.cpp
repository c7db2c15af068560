#include "drive/game_facts.h"

#include "audio/audio_controller.h"
#include "drive/driver.h"
#include "engine/scene/world.h"
#include "framework/localization/localization_manager.h"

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

void ReportSoundsTo(Driver& driver) {
    AudioControllerBase::OnSoundStarted.Add(&driver, [&driver](const std::string& group, const std::string& name) {
        driver.Note(fmt::format("sound {} {}", group, name));
    });
    Zelk::LocalizationManager::OnSoundMissing.Add(
        &driver, [&driver](const std::string& name) { driver.Fail("missing sound " + name); });
}

}
