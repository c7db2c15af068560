/*
 * Berries fall in batches: one second after the start comes the first, and from then on a timer
 * tilts the platforms and drops another every five seconds. Each caught berry calls Repeat, which
 * fills the next icon; the last one stops the timer, halts Pimlo and brings up the end panel.
 * Release empties the icons and starts the same cycle again through Andere.
 */
#include "minigames/group_a/labyrinth/labyrinth_controller.h"

#include "audio/audio_controller.h"
#include "engine/physics/rigid_body.h"
#include "shell/end_panel/ui_panel.h"

namespace {

constexpr float spawnInterval = 5;
constexpr float berryInterval = 0.5f;
constexpr int batchesOfASize = 3;
constexpr int largestBatch = 5;
constexpr float fillSeconds = 0.3f;

}

void LabyrinthController::Describe(Engine::Fields& field) {
    BaseController::Describe(field);
    field("placeStart", placeStart);
    field("platforms", platforms);
    field("listIcons", listIcons);
    field("ambient", ambient);
    field("berry", berry);
    field("UIPanel", UIPanel);
    field("positions", positions);
}

void LabyrinthController::OnStart() {
    AudioController::PlaySound(ambient, StreamGroup::FX, 1, true);
    Andere();
}

void LabyrinthController::OnDestroy() {
    // A newer controller may already have put itself here, and its pointer must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void LabyrinthController::Andere() {
    Tween::DelayedCall(1, Clock::Real, this, [this] {
        StartRoutine(SpawnBatch());
        twnSpawnBerry.Kill(); // Started over, the game drops berries at one pace still.
        twnSpawnBerry =
            Tween::DelayedCall(spawnInterval, Clock::Real, this, &LabyrinthController::Spawn).SetLoops(Tween::endless);
        OnMove(placeStart->position());
    });
}

void LabyrinthController::Spawn() {
    TiltPlatforms();
    StartRoutine(SpawnBatch());
}

void LabyrinthController::TiltPlatforms() {
    for (const auto& platform : platforms)
        if (platform) platform->RandomTilt();
}

// The size grows by one after every three batches and stops at five: batches 1 to 3 drop one
// berry, 4 to 6 two, and from the 13th on five. Five berries take 5 × 0.5 = 2.5 seconds, so a
// batch ends before the timer starts the next.
Routine LabyrinthController::SpawnBatch() {
    for (int i = 0; i < countBerry; ++i) {
        co_await Seconds(berryInterval);
        const Ref<Node> copy = berry->InstantiateAt(NextDropPlace());
        copy->SetRotation(Vec3(0));
        // Set whatever state the copied berry is in, so that each one falls from rest.
        if (const auto body = copy->Get<Engine::RigidBody>()) {
            body->velocity = Vec2(0);
            body->simulated = true;
        }
    }
    if (--countBerryToNextCount == 0) {
        countBerryToNextCount = batchesOfASize;
        if (countBerry < largestBatch) ++countBerry;
    }
}

// Draws without putting back, so all five places are used before the list refills. From {0, 1, 2,
// 3, 4} a draw of 2 gives place 2 and leaves {0, 1, 3, 4}, where the same draw gives place 3.
// Fewer than five positions would make at() throw.
Vec3 LabyrinthController::NextDropPlace() {
    const int drawn = Random::Range(0, static_cast<int>(indexes.size()));
    const int index = indexes[static_cast<std::size_t>(drawn)];
    indexes.erase(indexes.begin() + drawn);
    if (indexes.empty()) indexes = {0, 1, 2, 3, 4};
    return positions.at(static_cast<std::size_t>(index))->position();
}

void LabyrinthController::Repeat(bool value) {
    if (value) Win();
}

void LabyrinthController::Win() {
    if (win) return; // Berries still falling when the game is won change nothing.
    if (countCatches < icons())
        Tween::To(listIcons[static_cast<std::size_t>(countCatches)], &Engine::Image::fillAmount, 1.f, fillSeconds);
    // With three icons, the third catch fills icon 2, raises the count to 3 and goes on to the
    // win.
    if (++countCatches < icons()) return;

    win = true;
    twnSpawnBerry.Kill();
    DisableMoving();
    Tween::DelayedCall(1, Clock::Real, UIPanel, &::UIPanel::Show);
}

void LabyrinthController::Release() {
    win = false;
    countCatches = 0;
    for (const auto& icon : listIcons)
        if (icon->fillAmount != 0) Tween::To(icon, &Engine::Image::fillAmount, 0.f, fillSeconds);
    Andere();
    TiltPlatforms();
}
