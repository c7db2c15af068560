/*
 * Declares the one call that registers the views with the engine.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Zelk {

void RegisterViews(Engine::Registry& registry);

}
