/*
 * Fills a button from a sticker record and switches its picture or its whole node on and off,
 * telling the strips and viewports through static events.
 */
#include "toolkit/pelkor_objects/bttn_controller.h"

namespace Pelkor {

void BttnController::Init(const MiniGame1::ShortInfoSticker& sticker) {
    shortInfo = sticker;
    stickersName = StickersName(sticker.id);
    ico->sprite = sticker.ico;
}

void BttnController::CheckIco(bool value) {
    ico->SetEnabled(value);
    SetRaycastViewport(value);
}

void BttnController::CheckEnable(bool value) {
    // The event is sent only on a real change, so hiding a button twice takes away one step, not
    // two.
    if (node().isActive() != value) {
        node().SetActive(value);
        OnSetSize(value ? 1 : -1);
    }
    CheckIco(value);
}

void BttnController::Describe(Engine::Fields& field) {
    field("stickersName", stickersName);
    field("mainButton", mainButton);
    field.Method("PointerDown", this, &BttnController::PointerDown);
    field.Method("CheckIco", this, &BttnController::CheckIco);
    field.Method("CheckEnable", this, &BttnController::CheckEnable);
}

}
