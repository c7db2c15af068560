/*
 * Runs the round: it draws a guest and a wish list at random, sends the guest to the table, and
 * draws again each time PersonageController::OnSpawn says that one has left. Both draws take their
 * value out of the list, so nothing comes twice, and either list running out ends the round. If
 * the flag is up when a guest leaves, the end panel follows instead.
 */
#include "minigames/group_b/guests_treats/mini_game3_controller.h"

#include "engine/input/input.h"
#include "minigames/group_b/guests_treats/personage_controller.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "toolkit/records/persistable_so.h"

namespace Pelkor::MiniGame3 {

namespace {

constexpr float walkInSeconds = 2;
constexpr float panelDelay = 1;
constexpr int kitchens = 11;

}

void MiniGame3Controller::Describe(Engine::Fields& field) {
    field("personages", personages);
    field("panel", panel);
    field("listsTreatCount", listsTreatCount);
    field("prefab", prefab);
    field("kitchen", kitchen);
    field("background", background);
}

void MiniGame3Controller::OnCreate() {
    if (!Instance) Instance = this;
    kitchenNumber = Random::Range(0, kitchens);
    Create(indexesPersonage, static_cast<int>(personages.size()));
    // Without a registry, the count set through Describe stands.
    const Ref<PersistableSO> registry = PersistableSO::Instance;
    if (registry && registry->ListTreatDatabase)
        listsTreatCount = static_cast<int>(registry->ListTreatDatabase->listsTreat.size());
    Create(indexesListTreat, listsTreatCount);
}

void MiniGame3Controller::OnEnable() {
    Listen(PersonageController::OnSpawn, &MiniGame3Controller::CheckSpawn);
}

void MiniGame3Controller::OnStart() {
    Engine::Input::SetMultiTouch(false);
    Spawn();
}

void MiniGame3Controller::Create(std::vector<int>& list, int count) {
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(i);
}

int MiniGame3Controller::GetIndexRandom(std::vector<int>& list, int) {
    const int value = list.at(static_cast<std::size_t>(Random::Index(list.size())));
    list.erase(std::ranges::find(list, value));
    // The flag goes up as the last value is drawn, not on a later try. With 3 guests and 5 lists,
    // the third draw of a guest raises it while he has yet to walk in; CheckSpawn reads it only
    // when he leaves, so he is still served.
    if (list.empty()) isGameOver = true;
    return value;
}

void MiniGame3Controller::Spawn() {
    personage = personages.at(static_cast<std::size_t>(GetIndexRandom(indexesPersonage)));
    personage->node().SetActive(true);
    const int list = GetIndexRandom(indexesListTreat);
    personage->ListTreat = PersistableSO::Instance->ListTreatDatabase->GetListTreat(list);
    personage->Move(personage->pointIdle, false, walkInSeconds);
}

void MiniGame3Controller::CheckSpawn() {
    if (!isGameOver) {
        Spawn();
        return;
    }
    MicroGamesController::BonusStarsCount = 2;
    Tween::DelayedCall(panelDelay, Clock::Real, panel, &UIPanel::Show);
}

}
