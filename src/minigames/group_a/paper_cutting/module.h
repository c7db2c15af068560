/*
 * Declares the function that registers the paper cutting's component types.
 */
#pragma once

#include "engine/scene/registry.h"

namespace PaperCutting {

void Register(Engine::Registry& registry);

}
