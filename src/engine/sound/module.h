/*
 * Declares the one call that enters sound in a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterSound(Registry& registry);

}
