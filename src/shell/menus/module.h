/*
 * Declares the one call that registers the menu components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Shell {

void RegisterMenus(Engine::Registry& registry);

}
