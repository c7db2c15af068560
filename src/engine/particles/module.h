/*
 * Declares the call that adds particle support to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Engine {

void RegisterParticles(Registry& registry);

}
