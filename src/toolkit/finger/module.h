/*
 * Declares the call that registers the hand and its startup work.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterFinger(Engine::Registry& registry);

}
