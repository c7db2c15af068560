/*
 * Declares the call that registers the hidden fruits game's components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace HiddenFruits {

void Register(Engine::Registry& registry);

}
