#pragma once

#include "bake/sheet.h"

namespace Bake {

/// A contact sheet for artists: each sprite as it bakes, with its name, size, rectangle and pivot.
Bitmap DrawPreview(std::vector<SheetSprite> sprites, bool withOutlines);

}
