/*
 * Declares the call that registers the contour game's component types.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Contours {

void Register(Engine::Registry& registry);

}
