#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterDragDrop(Engine::Registry& registry);

}
