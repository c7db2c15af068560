/*
 * Declares the call that registers the walking berries' components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace WalkingBerries {

void Register(Engine::Registry& registry);

}
