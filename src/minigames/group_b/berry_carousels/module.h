/*
 * Declares the one call that registers the berry carousels' types.
 */
#pragma once

#include "engine/scene/registry.h"

namespace BerryCarousels {

void Register(Engine::Registry& registry);

}
