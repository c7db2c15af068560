#pragma once

#include "engine/scene/registry.h"

namespace Zelk {

/// The framework's components, records and start-up hooks.
void Register(Engine::Registry& registry);

}
