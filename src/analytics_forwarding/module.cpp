/*
 * Puts the forwarder's Subscribe among the registry's start-up hooks; nothing is forwarded by this
 * call itself.
 */
#include "analytics_forwarding/module.h"

#include "analytics_forwarding/analytics_forwarder.h"
#include "engine/scene/registry.h"

namespace Zelk::AnalyticsLog {

void Register(Engine::Registry& registry) {
    registry.AddStartupHook(&AnalyticsForwarder::Subscribe);
}

}
