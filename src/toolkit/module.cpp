/*
 * Registers the whole toolkit by passing one registry to the register function of each group in
 * turn. The calls run in the order written in `Register`, which is not that of the includes, and a
 * new group needs both an include and a call.
 */
#include "toolkit/module.h"

#include "toolkit/characters/module.h"
#include "toolkit/clouds_roulettes/module.h"
#include "toolkit/common/module.h"
#include "toolkit/curves/module.h"
#include "toolkit/dragdrop/module.h"
#include "toolkit/drawing/module.h"
#include "toolkit/effects/module.h"
#include "toolkit/finger/module.h"
#include "toolkit/pelkor_objects/module.h"
#include "toolkit/pools/module.h"
#include "toolkit/records/module.h"
#include "toolkit/timers_hints/module.h"
#include "toolkit/widgets/module.h"

namespace Toolkit {

void Register(Engine::Registry& registry) {
    RegisterCharacters(registry);
    RegisterCloudsRoulettes(registry);
    RegisterCommon(registry);
    RegisterCurves(registry);
    RegisterDragDrop(registry);
    RegisterTimersHints(registry);
    RegisterPools(registry);
    RegisterRecords(registry);
    RegisterEffects(registry);
    RegisterPelkorObjects(registry);
    RegisterFinger(registry);
    RegisterWidgets(registry);
    RegisterDrawing(registry);
}

}
