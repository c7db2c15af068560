/*
 * Hands all the component types of this game to the registry in one call.
 */
#include "minigames/group_b/guests_treats/module.h"

#include "minigames/group_b/guests_treats/desire_controller.h"
#include "minigames/group_b/guests_treats/gusta_grandma_controller.h"
#include "minigames/group_b/guests_treats/mini_game3_controller.h"
#include "minigames/group_b/guests_treats/personage_controller.h"
#include "minigames/group_b/guests_treats/shadow_controller.h"
#include "minigames/group_b/guests_treats/treat_controller.h"

void GuestsTreats::Register(Engine::Registry& registry) {
    using namespace Pelkor::MiniGame3;
    // The plain TreatController is the one in Pelkor::MiniGame3. Its namesake in Pelkor must be
    // written in full, as the using directive does not reach it.
    registry.Add<MiniGame3Controller, PersonageController, PersonageAnimation, ShadowController, ShadowRow,
                 TreatController, TreatHelper, GustaGrandmaController, Pelkor::DesireController,
                 Pelkor::TreatController, ::PlateController>();
}
