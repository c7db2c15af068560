/*
 * Registers the two dials and the tip helper with the engine's component registry.
 */
#include "toolkit/timers_hints/module.h"

#include "toolkit/timers_hints/analog_timer.h"
#include "toolkit/timers_hints/helper_item.h"

namespace Toolkit {

void RegisterTimersHints(Engine::Registry& registry) {
    using namespace Orbek;
    registry.Add<AnalogTimer, AnalogTimerShake, HelperItem>();
}

}
