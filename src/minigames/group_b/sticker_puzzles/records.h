#pragma once

#include "engine/graphics/sprite.h"
#include "engine/prelude.h"
#include "toolkit/records/names.h"
#include "toolkit/records/picture_record.h"

namespace Pelkor::MiniGame1 {

/// A sticker of a puzzle: its picture, its name, and the shadow that it belongs on.
struct Sticker {
    Asset<Engine::Sprite> ico;
    StickersName stickersName{};
    /// What pulses as a hint: the shadow.
    Ref<Node> transform;

    void Describe(Engine::Fields& field) {
        field("ico", ico);
        field("stickersName", stickersName);
        field("transform", transform);
    }
};

struct Puzzle {
    int id = 0;
    std::vector<ShortInfoSticker> stickers;

    const ShortInfoSticker* GetInfoSticker(int stickerId) const;

    void Describe(Engine::Fields& field) {
        field("id", id);
        field("stickers", stickers);
    }
};

/// The puzzles as records. Nothing in the game's flow reads them.
class Database final : public Engine::Component {
public:
    std::vector<Puzzle> puzzles;

    const Puzzle* GetPuzzle(int puzzleId) const;

    void Describe(Engine::Fields& field) override { field("puzzles", puzzles); }
};

}
