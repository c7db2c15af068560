/*
 * Fills the column of sticker buttons and starts a drag from it: AddToList appends a button and
 * gives it its sticker, and a press hands that sticker on to SightController.
 */
#include "minigames/group_b/sticker_puzzles/sticker_list.h"

#include "minigames/group_b/sticker_puzzles/sight_controller.h"

namespace Pelkor::MiniGame1 {

void ListController::OnCreate() {
    // Set before the base OnCreate, so code run from there already finds the list.
    if (!Instance) Instance = this;
    Pelkor::ListController::OnCreate();
}

void ListController::AddToList(const Sticker& sticker, bool resetScrollbar) {
    AddWith(resetScrollbar, [&] { AppendElement()->node().Get<StickerBttnController>()->Init(sticker); });
}

void StickerBttnController::Init(const Sticker& value) {
    // The whole record is kept because PointerDown passes it on; the name and icon are also copied
    // into the button's own fields.
    sticker = value;
    stickersName = value.stickersName;
    ico->sprite = value.ico;
}

void StickerBttnController::PointerDown() {
    if (!CanDrag) return;
    CheckIco(false);
    if (SightController::Instance) SightController::Instance->Init(sticker, this);
}

void StickerBttnController::Describe(Engine::Fields& field) {
    StickerBttnBase::Describe(field);
    field("sticker", sticker);
}

void ViewportRayCastTargetController::OnEnable() {
    Listen(Pelkor::BttnController::OnPointerDown, &ViewportRayCastTargetController::SetRaycastTarget);
    Listen(SightController::OnPointerDown, &ViewportRayCastTargetController::SetRaycastTarget);
}

}
