#pragma once

#include "bake/sheet.h"

namespace Bake {

/// A contact sheet for artists: each sprite as it bakes, with its name, size, rectangle and pivot; perhaps its
/// collider's outline, and the triangles that it is drawn as.
Bitmap DrawPreview(std::vector<SheetSprite> sprites, bool withOutlines, bool withMeshes = false);

}
