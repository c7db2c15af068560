#pragma once

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "toolkit/pools/pool_manager.h"

/// The bonus game over the end panel: things float by to be popped, and the stars not earned ride on some of them.
class MicroGamesController final : public Engine::Component {
public:
    /// The stars not earned. Every scene starts it afresh; a game sets it before `UIPanel::Show`.
    static inline int BonusStarsCount = 2;
    static inline float MicroGameStartDelay = 4;
    /// The index of the object that is being spawned, or is next.
    static inline int PooledObjectIndex = 0;

    static inline Engine::Event<bool> EnableButtons;
    /// The object just spawned is to carry a star.
    static inline Engine::Event<> ActivateStar;
    Engine::Event<> OnStartMicroGame;

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ChoosePool();
    void Begin();
    void Spawn();
    void End();

    float _spawnDelay = 0.2f;
    int _restartBonusStarsCount = 2;
    Ref<Engine::ParticleSystem> _confettiParticles;

    /// It lives as long as the scene's pool manager.
    Pool* _pool = nullptr;
    /// The index of the object that carries the next star.
    int _randomPooledObject = 0;
};
