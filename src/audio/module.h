/*
 * Declares the function that registers the audio components and menu hooks.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Zelk::Audio {

void Register(Engine::Registry& registry);

}
