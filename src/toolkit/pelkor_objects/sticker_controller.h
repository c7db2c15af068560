#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "toolkit/records/names.h"
#include "toolkit/records/picture_record.h"

namespace Pelkor {

/// A silhouette that takes on its colours when its sticker is dropped on it.
class StickerController final : public Engine::Component {
public:
    static inline Engine::Event<> OnDecrementElements;

    PuzzlesName puzzlesName{};
    StickersName stickersName{};
    Ref<Engine::Collider> collisionCollider;
    Ref<Engine::SpriteRenderer> sRender;

    void Init(int puzzleID, const MiniGame1::ShortInfoSticker& sticker);
    void Check();
    /// Checks the silhouette that the place is, if it is one.
    static void CheckAt(const Ref<Engine::Collider>& place);

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { sRender = node().Get<Engine::SpriteRenderer>(); }
};

}
