/*
 * Runs one stage of the memory game per load of the scene. OnStart reads the number of pairs from
 * a preference and picks that stage's table. Story then starts plates, berries and branch in turn:
 * the piece raises its OnComplete with a delay, and PlayStory schedules the next Story. After that
 * LeafController::OnSelectLeaf drives the game through CheckLeaf, which takes leaves two by two.
 * The last pair found stores the next stage and leads to a reload or to the end panel.
 */
#include "minigames/group_b/memory_pairs/mini_game11_controller.h"

#include "audio/audio_controller.h"
#include "engine/platform/preferences.h"
#include "framework/scenes/scene_loader_base.h"
#include "minigames/group_b/memory_pairs/leaf_controller.h"
#include "shell/end_panel/ui_panel.h"

namespace Pelkor::MiniGame11 {

using Engine::Preferences;

namespace {

constexpr const char* stageKey = "CountBerriesMiniGame11";
constexpr int fewestPairs = 2;
constexpr int mostPairs = 4;

int StoredPairs() {
    const int pairs = Preferences::GetInt(stageKey, fewestPairs);
    // A value outside 2 to 4 falls back to 2, because OnStart turns the result into an index: a
    // stored 7 would ask the lists for entry 5, and at() would throw.
    return pairs >= fewestPairs && pairs <= mostPairs ? pairs : fewestPairs;
}

void LoadNextStage() {
    using Zelk::SceneManagement::SceneLoaderBase;
    if (!SceneLoaderBase::IsLoadingLevel()) SceneLoaderBase::SwitchToScene("MiniGame11"); // The child may be leaving.
}

}

void MiniGame11Controller::Describe(Engine::Fields& field) {
    field("tables", tables);
    field("platesControllers", platesControllers);
    field("berriesControllers", berriesControllers);
    field("branchControllers", branchControllers);
    field("panelGameOver", panelGameOver);
    field("_back", _back);
    field("_particles", _particles);
}

void MiniGame11Controller::OnEnable() {
    Listen(PlatesController::OnComplete, &MiniGame11Controller::PlayStory);
    Listen(BerriesController::OnComplete, &MiniGame11Controller::PlayStory);
    Listen(BranchController::OnComplete, &MiniGame11Controller::PlayStory);
    Listen(LeafController::OnSelectLeaf, &MiniGame11Controller::CheckLeaf);
}

void MiniGame11Controller::OnStart() {
    _back->onClick.Add(this, [] { Preferences::SetInt(stageKey, fewestPairs); });

    // Must be set before the berries start, since BerriesController::Init reads countBerries to
    // know how many kinds to choose.
    countBerries = countBerriesMax = StoredPairs();
    LeafController::countSelected = 0; // The last visit may have ended with leaves open.

    const int stage = countBerries - fewestPairs;
    platesController = platesControllers.at(stage);
    berriesController = berriesControllers.at(stage);
    branchController = branchControllers.at(stage);
    tables.at(stage)->SetActive(true);
    PlayStory(1);
}

void MiniGame11Controller::PlayStory(float delay) {
    Tween::DelayedCall(delay, Clock::Real, this, &MiniGame11Controller::Story);
}

void MiniGame11Controller::Story() {
    switch (state) {
    case State::Plates:
        state = State::Berries;
        platesController->ShowPlates();
        break;
    case State::Berries:
        state = State::Branch;
        berriesController->ShowBerries();
        break;
    case State::Branch:
        state = State::Play;
        branchController->Show();
        break;
    // The branch's report also ends up here, when nothing is left to lay.
    case State::Play: break;
    }
}

void MiniGame11Controller::CheckLeaf(const Asset<Engine::Sprite>& picture, int id, const Ref<Node>& position) {
    if (!selectBerry) {
        selectBerry = picture;
        selectBerryId = id;
        _particles[0]->node().SetPosition(position->position());
        return;
    }

    // Both berries of a pair get the same entry of spritesBerries, so equal pictures mean a match;
    // the ids only tell the leaves apart.
    if (picture == selectBerry) {
        AudioController::PlaySound(fmt::format("star bell {}", bellIndex++));
        _particles[1]->node().SetPosition(position->position());
        for (const auto& sparkle : _particles) sparkle->Play();
        CheckGameOver();
        LeafController::countSelected = 0;
    } else {
        OnDiscrepancy(id);
        OnDiscrepancy(selectBerryId);
    }
    selectBerry = nullptr;
    selectBerryId = -1;
}

void MiniGame11Controller::CheckGameOver() {
    if (--countBerries != 0) return;

    // After the stage of 2 pairs countBerriesMax becomes 3, and 3 is stored for the reload to
    // read. After 4 it becomes 5, so 2 is stored and the end panel follows.
    const bool anotherStage = ++countBerriesMax <= mostPairs;
    Preferences::SetInt(stageKey, anotherStage ? countBerriesMax : fewestPairs);
    Preferences::Save();

    if (anotherStage)
        Tween::DelayedCall(1, Clock::Real, this, &LoadNextStage);
    else
        Tween::DelayedCall(1, Clock::Real, panelGameOver, &UIPanel::Show);
}

}
