/*
 * Registers both animation table components with the engine, so that scenes can use them.
 */
#include "minigames/group_b/animation_tables/module.h"

#include "minigames/group_b/animation_tables/animation2_controller.h"

void AnimationTables::Register(Engine::Registry& registry) {
    using namespace Pelkor::MiniGame1;
    registry.Add<Animation2Controller, AnimationController>();
}
