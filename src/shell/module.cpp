/*
 * Registers everything in the shell by handing the same registry to each of its four areas in
 * turn, start-up first.
 */
#include "shell/module.h"

#include "shell/end_panel/module.h"
#include "shell/menus/module.h"
#include "shell/navigation/module.h"
#include "shell/startup/module.h"

namespace Shell {

void Register(Engine::Registry& registry) {
    RegisterStartup(registry);
    RegisterNavigation(registry);
    RegisterMenus(registry);
    RegisterEndPanel(registry);
}

}
