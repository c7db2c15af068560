#include "bundles/module.h"

#include "engine/scene/registry.h"

namespace Zelk::AssetBundles {

void Register(Engine::Registry&) {}

}
