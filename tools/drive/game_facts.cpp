#include "drive/game_facts.h"

#include "audio/audio_controller.h"
#include "drive/driver.h"
#include "engine/scene/world.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/views/service_fade.h"
#include "rateme/rate_me_components.h"
#include "shell/end_panel/stars.h"
#include "shell/end_panel/ui_panel.h"

namespace Drive::Game {

using Zelk::SceneManagement::SceneLoaderBase;

void SwitchTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene);
}

bool IsChangingScene() {
    // The cover swallows touches until it has faded away, though the loader is free by then.
    const auto cover = Zelk::ServiceFade::Instance();
    return SceneLoaderBase::IsLoadingLevel() || (cover && cover->node().isActive());
}

std::optional<int> StarsOnEndPanel() {
    const Ref<UIPanel> panel = Engine::World::Find<UIPanel>();
    if (!panel || !panel->isShown()) return std::nullopt;
    return panel->node().Get<StarPanel>()->earnedStars();
}

Ref<Node> RatingRequestClose() {
    if (Engine::World::activeScene().name() != "RateMeScene" || IsChangingScene()) return nullptr;
    const Ref<RateMePlugin::CloseButton> close = Engine::World::Find<RateMePlugin::CloseButton>();
    return close ? Ref<Node>(close->node()) : nullptr;
}

void ReportSoundsTo(Driver& driver) {
    AudioControllerBase::OnSoundStarted.Add(&driver, [&driver](const std::string& group, const std::string& name) {
        driver.Note(fmt::format("sound {} {}", group, name));
    });
    Zelk::LocalizationManager::OnSoundMissing.Add(
        &driver, [&driver](const std::string& name) { driver.Fail("missing sound " + name); });
}

}
