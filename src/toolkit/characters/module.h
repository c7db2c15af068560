/*
 * Declares the one call that registers the character components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterCharacters(Engine::Registry& registry);

}
