/*
 * Declares the call that registers the tea minigame's components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace TeaRecipes {

void Register(Engine::Registry& registry);

}
