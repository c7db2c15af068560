/*
 * Adds the engine's parts to one registry by calling the registration function of each in turn.
 * Tweens are the exception: their system is added here directly, after the skeletons and before
 * the user interface.
 */
#include "engine/module.h"

#include "engine/animator/module.h"
#include "engine/graphics/module.h"
#include "engine/input/module.h"
#include "engine/particles/module.h"
#include "engine/physics/module.h"
#include "engine/platform/module.h"
#include "engine/services/module.h"
#include "engine/skeleton/module.h"
#include "engine/sound/module.h"
#include "engine/tween/tween.h"
#include "engine/ui/module.h"

namespace Engine {

void Register(Registry& registry) {
    RegisterSound(registry);
    RegisterPlatform(registry);
    RegisterServices(registry);
    RegisterGraphics(registry);
    RegisterInput(registry);
    RegisterPhysics(registry);
    RegisterParticles(registry);
    RegisterAnimators(registry);
    RegisterSkeletons(registry);
    registry.AddSystem(Phase::Tweens, &Tween::AdvanceAll);
    RegisterUi(registry);
}

}
