/*
 * Declares the one call that registers this folder's component types.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterPelkorObjects(Engine::Registry& registry);

}
