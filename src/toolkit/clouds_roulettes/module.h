/*
 * Declares the call that adds this folder's components to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterCloudsRoulettes(Engine::Registry& registry);

}
