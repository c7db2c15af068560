#include "toolkit/module.h"

#include "toolkit/characters/module.h"
#include "toolkit/clouds_roulettes/module.h"
#include "toolkit/common/module.h"
#include "toolkit/curves/module.h"
#include "toolkit/dragdrop/module.h"
#include "toolkit/timers_hints/module.h"

namespace Toolkit {

void Register(Engine::Registry& registry) {
    RegisterCharacters(registry);
    RegisterCloudsRoulettes(registry);
    RegisterCommon(registry);
    RegisterCurves(registry);
    RegisterDragDrop(registry);
    RegisterTimersHints(registry);
}

}
