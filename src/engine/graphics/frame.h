#pragma once

#include "engine/graphics/draw_list.h"

namespace Engine {

/// Fills the list anew with what the screen shows now: each camera's view, and then the overlays.
/// With no camera, the overlays lie on black.
void BuildFrame(DrawList& list);

}
