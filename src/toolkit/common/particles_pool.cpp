/*
 * Keeps idle particle systems in a queue: taking one removes it, and returning one stops it and
 * puts it back under the holder.
 */
#include "toolkit/common/particles_pool.h"

namespace Orbek {

void ParticlesPool::OnCreate() {
    // Settled before the first copies are made, since they are created under it.
    if (!itemsHolder) itemsHolder = node();
    AddCopy();
    AddCopy();
}

Ref<Engine::ParticleSystem> ParticlesPool::GetFromPool() {
    if (_particlesQueue.empty()) AddCopy();
    const auto oldest = _particlesQueue.front();
    _particlesQueue.pop();
    return oldest;
}

void ParticlesPool::ReturnToPool(const Ref<Engine::ParticleSystem>& particles) {
    particles->Stop();
    particles->node().SetParent(itemsHolder);
    // Return a copy once per loan; queued twice, it would go to two users.
    _particlesQueue.push(particles);
}

void ParticlesPool::AddCopy() {
    _particlesQueue.push(particleSystemPrefab->node().Instantiate(itemsHolder)->Get<Engine::ParticleSystem>());
}

void ParticlesPool::Describe(Engine::Fields& field) {
    field("particleSystemPrefab", particleSystemPrefab);
    field("itemsHolder", itemsHolder);
}

}
