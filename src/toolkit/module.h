#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

/// The components and records that the mini-games are built from.
void Register(Engine::Registry& registry);

}
