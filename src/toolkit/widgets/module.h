/*
 * Declares the call that registers the toolkit's widget components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterWidgets(Engine::Registry& registry);

}
