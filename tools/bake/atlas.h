#pragma once

#include "bake/sheet.h"

namespace Bake {

/// A baked file: its path below the output folder, and what it holds.
struct Output {
    std::string path;
    std::string bytes;
};

/// The clear pixels round a sprite's bitmap that are drawn with it.
int MarginOf(const SheetSprite& sprite);

/// Packs a sheet's sprites: "<name>.sheet.json", which places them in world units, and its "<name>.N.png" pages.
std::vector<Output> BuildAtlas(const std::vector<SheetSprite>& sprites, const std::string& name);

}
