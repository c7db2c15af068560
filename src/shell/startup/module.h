/*
 * Declares the one call that registers the start-up components and hooks.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Shell {

void RegisterStartup(Engine::Registry& registry);

}
