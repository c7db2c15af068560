#pragma once

#include "engine/scene/registry.h"

namespace Engine {

/// The engine's own components and systems.
void Register(Registry& registry);

}
