/*
 * Makes PoolManager known to the scene registry as a component type.
 */
#include "toolkit/pools/module.h"

#include "toolkit/pools/pool_manager.h"

namespace Toolkit {

void RegisterPools(Engine::Registry& registry) {
    registry.Add<PoolManager>();
}

}
