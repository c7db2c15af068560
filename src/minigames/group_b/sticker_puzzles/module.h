/*
 * Declares the single call that registers the sticker puzzles' components.
 */
#pragma once

#include "engine/scene/registry.h"

namespace StickerPuzzles {

void Register(Engine::Registry& registry);

}
