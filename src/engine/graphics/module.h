/*
 * Registers the graphics components and records, and makes the glow texture.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Engine {

void RegisterGraphics(Registry& registry);

}
