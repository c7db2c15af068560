#pragma once

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"

#include <queue>

namespace Orbek {

/// Copies of one particle effect, handed out oldest first. It grows when it runs out.
class ParticlesPool : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> particleSystemPrefab;
    /// Where idle copies are kept; by default this node.
    Ref<Node> itemsHolder;

    Ref<Engine::ParticleSystem> GetFromPool();
    void ReturnToPool(const Ref<Engine::ParticleSystem>& particles);

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;

private:
    void AddCopy();

    std::queue<Ref<Engine::ParticleSystem>> _particlesQueue;
};

}
