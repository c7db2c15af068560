/*
 * Runs the bonus game as a chain of delayed calls: buttons off, one object after another from a
 * randomly chosen pool, then fireworks and buttons on again. The static index and star count are
 * shared with the floating objects and the star panel.
 */
#include "shell/end_panel/micro_games_controller.h"

#include "audio/audio_controller.h"
#include "shell/end_panel/ui_panel.h"

namespace {

// Indices run from 0 to this one, so a game spawns 31 objects.
constexpr int lastIndex = 30;
constexpr int lastIndexOfFirstStar = 14;
constexpr int lastIndexOfAnyStar = 29;
constexpr float fireworksDelay = 5;
/// The coins of the candy basket share the scene's pool manager.
constexpr std::string_view coinPool = "Monets";

}

void MicroGamesController::Describe(Engine::Fields& field) {
    field("_spawnDelay", _spawnDelay);
    field("_restartBonusStarsCount", _restartBonusStarsCount);
    field("_confettiParticles", _confettiParticles);
}

void MicroGamesController::OnEnable() {
    Listen(UIPanel::StartMicroGame, &MicroGamesController::Begin);
    Listen(OnStartMicroGame, &MicroGamesController::Begin);
}

void MicroGamesController::OnStart() {
    BonusStarsCount = _restartBonusStarsCount;
    PooledObjectIndex = 0;
    ChoosePool();
    _randomPooledObject = Random::Range(0, lastIndexOfFirstStar + 1);
    Log::Info("Bonus Stars count: {}", BonusStarsCount);
}

// Stops every tween, not only those begun here.
void MicroGamesController::OnDisable() {
    Tween::KillAll();
}

// Empties the pools that were not picked. With nothing to pick from, _pool stays null and Begin
// goes straight to End.
void MicroGamesController::ChoosePool() {
    std::vector<Pool*> eligible;
    if (PoolManager::instance)
        for (Pool& pool : PoolManager::instance->pools)
            if (pool.name != coinPool) eligible.push_back(&pool);
    if (eligible.empty()) return Log::Warning("The bonus game has no pool of floating objects");

    _pool = Random::Pick(eligible);
    for (Pool* pool : eligible)
        if (pool != _pool) pool->ClearPool();
}

void MicroGamesController::Begin() {
    EnableButtons(false);
    _pool ? Spawn() : End();
}

void MicroGamesController::Spawn() {
    if (PooledObjectIndex > lastIndex) {
        Invoke(&MicroGamesController::End, fireworksDelay);
        return;
    }

    // The order matters: an enabled object notes the current index and listens for ActivateStar,
    // so it must exist before the event is raised, and the index may move on only afterwards.
    // Otherwise the star would find no object with a matching index.
    _pool->GetPooledObject(true);
    if (_randomPooledObject == PooledObjectIndex && BonusStarsCount != 0) {
        // Drawn from the indices still to come, since an object already spawned can no longer be
        // given a star.
        if (--BonusStarsCount > 0) _randomPooledObject = Random::Range(PooledObjectIndex + 1, lastIndexOfAnyStar + 1);
        ActivateStar();
    }
    ++PooledObjectIndex;
    Invoke(&MicroGamesController::Spawn, _spawnDelay);
}

void MicroGamesController::End() {
    AudioController::PlaySound("fireworks");
    _confettiParticles->Play();
    EnableButtons(true);
}
