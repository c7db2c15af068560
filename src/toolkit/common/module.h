/*
 * Declares the call that adds the shared components to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterCommon(Engine::Registry& registry);

}
