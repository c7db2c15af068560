#pragma once

#include "engine/graphics/sprite.h"
#include "engine/prelude.h"

namespace Pelkor {

/// What most records begin with.
struct PictureRecord {
    explicit PictureRecord(int id = 0) : id(id) {}

    int id;
    Asset<Engine::Sprite> ico;

    void Describe(Engine::Fields& field) {
        field("id", id);
        field("ico", ico);
    }
};

namespace MiniGame1 {

/// A sticker as a list's button shows it.
struct ShortInfoSticker : PictureRecord {
    using PictureRecord::PictureRecord;
};

}

}
