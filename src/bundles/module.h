/*
 * Declares the function that adds this module to a registry.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Zelk::AssetBundles {

void Register(Engine::Registry& registry);

}
