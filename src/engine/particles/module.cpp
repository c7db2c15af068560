/*
 * Registers the particle component and the loader for content files ending in `.particles.json`.
 */
#include "engine/particles/module.h"

#include "engine/particles/particle_system.h"

namespace Engine {

void RegisterParticles(Registry& registry) {
    registry.Add<ParticleSystem>();
    registry.Extend(ContentKind{".particles.json", [](const std::string& name) { ParticleEffect::Load(name); }});
}

}
