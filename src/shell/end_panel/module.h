/*
 * Declares the call that registers the end panel's components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Shell {

void RegisterEndPanel(Engine::Registry& registry);

}
