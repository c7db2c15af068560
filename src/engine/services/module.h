/*
 * Declares the call that adds the services to a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterServices(Registry& registry);

}
