/*
 * Declares the single call that registers the curve components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterCurves(Engine::Registry& registry);

}
