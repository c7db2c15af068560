/*
 * Makes the effect components known to the engine's registry, those of the global namespace first
 * and those of `Orbek` second.
 */
#include "toolkit/effects/module.h"

#include "toolkit/effects/animation_controller.h"
#include "toolkit/effects/background_sound.h"
#include "toolkit/effects/flourishes.h"
#include "toolkit/effects/scenery.h"

namespace Toolkit {

void RegisterEffects(Engine::Registry& registry) {
    registry.Add<AnimationController, BaseBall, Cloud, ExplosiveText, FlyEffect, MoveCamera, SortingEnemy>();
    registry.Add<Orbek::AnimationTrigger, Orbek::BackgroundSoundBase, Orbek::BackgroundSoundExample>();
}

}
