#pragma once

#include "engine/scene/registry.h"

namespace App {

/// Everything that the program is made of.
void RegisterModules(Engine::Registry& registry);

}
