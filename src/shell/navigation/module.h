/*
 * Declares the one call that registers the shell's navigation parts.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Shell {

void RegisterNavigation(Engine::Registry& registry);

}
