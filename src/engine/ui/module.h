/*
 * Declares the call that adds the user interface to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Engine {

void RegisterUi(Registry& registry);

}
