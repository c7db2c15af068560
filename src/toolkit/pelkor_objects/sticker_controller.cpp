/*
 * Fills a silhouette from its sticker record and reveals it when a drop reports its collider
 * through CheckAt.
 */
#include "toolkit/pelkor_objects/sticker_controller.h"

#include "engine/physics/colliders.h"

namespace Pelkor {

void StickerController::Init(int puzzleID, const MiniGame1::ShortInfoSticker& sticker) {
    puzzlesName = PuzzlesName(puzzleID);
    stickersName = StickersName(sticker.id);
    sRender->sprite = sticker.ico;
    collisionCollider = node().GetOrAdd<Engine::PolygonCollider>();
}

void StickerController::Check() {
    // 255 in every channel, which is drawn as white.
    sRender->color = Color{255, 255, 255, 255};
    // Fires on every call, without testing whether this silhouette was already revealed.
    OnDecrementElements();
}

// Does nothing for a null place or one whose node carries no StickerController, so callers may
// pass otherCollider unchecked.
void StickerController::CheckAt(const Ref<Engine::Collider>& place) {
    if (const Ref<StickerController> sticker = place ? place->node().Get<StickerController>() : nullptr)
        sticker->Check();
}

void StickerController::Describe(Engine::Fields& field) {
    field("puzzlesName", puzzlesName);
    field("stickersName", stickersName);
}

}
