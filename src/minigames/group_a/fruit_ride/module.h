/*
 * Declares the one entry point that registers the ride's components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace FruitRide {

void Register(Engine::Registry& registry);

}
