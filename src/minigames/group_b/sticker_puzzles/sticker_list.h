#pragma once

#include "engine/ui/image.h"
#include "minigames/group_b/sticker_puzzles/records.h"
#include "toolkit/pelkor_objects/list_controller.h"

namespace Pelkor::MiniGame1 {

/// The column of the puzzle's stickers.
class ListController final : public Pelkor::ListController {
public:
    /// The first to wake.
    static inline Ref<ListController> Instance;

    void AddToList(const Sticker& sticker, bool resetScrollbar);
    using Pelkor::ListController::AddToList;

private:
    void OnCreate() override;
};

/// A sticker's button in the column. Pressed, it hands its sticker to the finger.
class StickerBttnController : public StickerBttnBase {
public:
    Sticker sticker;

    void PointerDown() override;
    virtual void Init(const Sticker& value);
    using StickerBttnBase::Init;

    void Describe(Engine::Fields& field) override;
};

/// The game's own kind of list button; it adds nothing.
class BttnController final : public Pelkor::BttnController {};

/// Keeps the column from catching touches while a sticker is lifted out of it.
class ViewportRayCastTargetController final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override { field("img", img); }

private:
    void OnCreate() override { img = node().Get<Engine::Image>(); }
    void OnEnable() override;
    void SetRaycastTarget(bool value) { img->raycastTarget = value; }

    Ref<Engine::Image> img;
};

}
