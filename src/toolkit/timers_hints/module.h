/*
 * Declares the call that registers the timer and hint components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterTimersHints(Engine::Registry& registry);

}
