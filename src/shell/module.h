#pragma once

#include "engine/scene/registry.h"

namespace Shell {

/// What surrounds the mini-games: the menus, the ways between scenes, the end panel and the game's own start-up.
void Register(Engine::Registry& registry);

}
