#pragma once

#include "engine/scene/registry.h"

namespace AnimationTables {

/// The figures' animation tables, which several games play their figures by.
void Register(Engine::Registry& registry);

}
