/*
 * Declares the hook that adds the platform's systems to a Registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterPlatform(Registry& registry);

}
