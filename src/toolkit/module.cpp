#include "toolkit/module.h"

#include "toolkit/common/module.h"

namespace Toolkit {

void Register(Engine::Registry& registry) {
    RegisterCommon(registry);
}

}
