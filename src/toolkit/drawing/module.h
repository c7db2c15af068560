#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterDrawing(Engine::Registry& registry);

}
