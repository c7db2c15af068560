#include "shell/module.h"

#include "shell/navigation/module.h"

namespace Shell {

void Register(Engine::Registry& registry) {
    RegisterNavigation(registry);
}

}
