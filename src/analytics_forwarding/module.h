/*
 * Offers the analytics module's registration with Registry only declared, not included.
 */
#pragma once

namespace Engine {
class Registry;
}

namespace Zelk::AnalyticsLog {

void Register(Engine::Registry& registry);

}
