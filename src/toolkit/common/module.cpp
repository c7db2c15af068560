/*
 * Hands the shared component types to the engine's registry in one call. Helpers that are not
 * components, such as PlayerActivity, need no entry.
 */
#include "toolkit/common/module.h"

#include "toolkit/common/mouse_event_handler.h"
#include "toolkit/common/particles_pool.h"
#include "toolkit/common/ready_gate.h"
#include "toolkit/common/specific_area_square.h"
#include "toolkit/common/transform_pulsation_effect.h"

namespace Toolkit {

void RegisterCommon(Engine::Registry& registry) {
    using namespace Orbek;
    registry.Add<GameHandler, PrefabsGroup, MouseEventHandler, ParticlesPool, SpecificAreaSquare,
                 TransformPulsationEffect>();
}

}
