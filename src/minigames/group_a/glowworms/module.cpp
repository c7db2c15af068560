/*
 * Hands the component types of this game to the engine's registry in one call.
 */
#include "minigames/group_a/glowworms/module.h"

#include "minigames/group_a/glowworms/bush_controller.h"
#include "minigames/group_a/glowworms/fruits_collector_controller.h"
#include "minigames/group_a/glowworms/glowworms.h"
#include "minigames/group_a/glowworms/lighting_progress_bar.h"
#include "minigames/group_a/glowworms/managers.h"

// Defined by its qualified name, so a signature that differs from the one in module.h fails to
// compile here.
void Glowworms::Register(Engine::Registry& registry) {
    using namespace Project::Scripts::MiniGame6;
    // A new component has to be named in this list as well as have its header included above.
    registry.Add<Managers::MiniGame6Manager, Managers::MiniGame6MissionManager, Managers::MiniGame6Helper,
                 Managers::MiniGame6AudioClips, Managers::MiniGame6PlayerPrefs, Data::Fruit, Data::MicroScene,
                 Controllers::BushController, Controllers::FruitJumpingCubicController,
                 Controllers::FruitsCollectorController, Controllers::GlowwormsController, Controllers::BugFlying,
                 Controllers::LightingProgressBar, Controllers::PimloController6, Controllers::MiniGame6GameEnd>();
}
