/*
 * Declares the call that adds the record types to a registry.
 */
#pragma once

#include "engine/scene/registry.h"

namespace Toolkit {

void RegisterRecords(Engine::Registry& registry);

}
