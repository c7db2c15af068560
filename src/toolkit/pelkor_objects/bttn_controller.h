#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "toolkit/records/names.h"
#include "toolkit/records/picture_record.h"

namespace Pelkor {

/// A button in a strip of pictures. Every strip and viewport hears every button.
class BttnController : public Engine::Component {
public:
    /// Whether a strip's viewport should catch touches: not while a picture is being dragged out of it.
    static inline Engine::Event<bool> OnPointerDown;
    /// -1 when a button has hidden, +1 when it shows again.
    static inline Engine::Event<int> OnSetSize;
    /// False while a dragged picture is on its way back.
    static inline bool CanDrag = true;

    StickersName stickersName{};
    Ref<Engine::Button> mainButton;
    /// The image on this node.
    Ref<Engine::Image> ico;
    MiniGame1::ShortInfoSticker shortInfo;

    virtual void Init(const MiniGame1::ShortInfoSticker& sticker);
    virtual void PointerDown() { CheckIco(false); }

    /// Shows or hides the picture.
    void CheckIco(bool value);
    /// Shows or hides the whole button, and has the strips make room.
    void CheckEnable(bool value);
    void CheckHeightContent() { OnSetSize(-1); }
    void SetRaycastViewport(bool value) { OnPointerDown(value); }

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override { ico = node().Get<Engine::Image>(); }
};

/// The buttons that a strip builds from sticker records and finds by their id. A game's sticker button derives from
/// this; any other kind derives from `BttnController`.
class StickerBttnBase : public BttnController {};

}
