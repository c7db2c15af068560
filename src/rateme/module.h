/*
 * Declares the registration call, with Registry only named, to spare includers its header.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace RateMePlugin {

void Register(Engine::Registry& registry);

}
