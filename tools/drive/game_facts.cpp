/*
 * Answers the runner's questions about the game's own scenes, panels and buttons. The lookups of
 * nodes and stars search the world anew on each call and come back empty when the thing is not
 * there, so a caller can simply ask again later. ReportSoundsTo works the other way round and has
 * the game call the Driver.
 */
#include "drive/game_facts.h"

#include "audio/audio_controller.h"
#include "drive/driver.h"
#include "engine/scene/world.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/views/service_fade.h"
#include "rateme/rate_me_components.h"
#include "shell/end_panel/micro_game_objects.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/stars.h"
#include "shell/end_panel/ui_panel.h"
#include "shell/menus/game_button.h"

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
    // Nothing means that no panel is open, which is not the same as 0 stars.
    if (!panel || !panel->isShown()) return std::nullopt;
    return panel->node().Get<StarPanel>()->earnedStars();
}

std::optional<int> StarSlotsFilled() {
    const Ref<UIPanel> panel = Engine::World::Find<UIPanel>();
    if (!panel || !panel->isShown()) return std::nullopt;
    return panel->node().Get<StarPanel>()->filledSlots();
}

Ref<Node> RatingRequestClose() {
    // Empty while the cover is still up, as it would swallow a tap on the button.
    if (Engine::World::activeScene().name() != "RateMeScene" || IsChangingScene()) return nullptr;
    const Ref<RateMePlugin::CloseButton> close = Engine::World::Find<RateMePlugin::CloseButton>();
    return close ? Ref<Node>(close->node()) : nullptr;
}

Ref<Node> TestAdClose() {
    // Found by node names, so renaming either node makes the ad go unnoticed here without an
    // error.
    const Ref<Node> ad = Engine::World::FindNode("Test Ad");
    return ad ? ad->Find("Close Ad") : nullptr;
}

Ref<Node> GameButton(const std::string& scene) {
    // A button matches when the enum name of its target is spelled exactly like the scene.
    for (const Ref<MiniGameButtonController>& button : Engine::World::FindAll<MiniGameButtonController>())
        if (Engine::EnumName(button->target()) == scene) return button->node().Find("Card");
    return nullptr;
}

std::vector<Ref<Node>> BonusStars() {
    std::vector<Ref<Node>> found;
    for (const Ref<MicroGameObject>& object : Engine::World::FindAll<MicroGameObject>())
        if (object->hasStar()) found.emplace_back(object->node());
    return found;
}

Engine::Event<bool>& BonusGameEnds() {
    return MicroGamesController::EnableButtons;
}

void ReportSoundsTo(Driver& driver) {
    // A sound that starts is only noted, while a missing one counts as a failure of the run. Both
    // listeners hold the driver by reference, so it must still exist whenever they are called.
    AudioControllerBase::OnSoundStarted.Add(&driver, [&driver](const std::string& group, const std::string& name) {
        driver.Note(fmt::format("sound {} {}", group, name));
    });
    Zelk::LocalizationManager::OnSoundMissing.Add(
        &driver, [&driver](const std::string& name) { driver.Fail("missing sound " + name); });
}

}
