/*
 * Builds the strip of paper leaves and steers it through a mission. Every prefab gives a big and a
 * small leaf, dressed with hull or flag pictures as the builder asks. Dropping a leaf on a
 * character raises ItemSelected, which locks dragging and dims the strip; the builder's ItemBuilt
 * lifts the dimming, may point the leaves at another character and unlocks dragging. That lock is
 * static and shared by all leaves, so each lock needs its release.
 */
#include "minigames/group_a/ship_workshop/leaf_panel.h"

#include "minigames/group_a/ship_workshop/game_manager.h"

namespace Orbek::MiniGame13 {

void DragableItem::Initiate(ItemSize size) {
    _size = size;
    InitMovableSprite();
}

void DragableItem::DragEndTargetHandler(bool successful, Target target) {
    // A missed drop ends here without an event, and so does a target without a TargetObject; the
    // strip then stays unlocked and undimmed.
    if (!successful || !target) return;
    if (const Ref<TargetObject> place = target->node().Get<TargetObject>()) ItemSelected(*this, *place);
}

void DragableItem::ToTargetMovedHandler() {
    DragNDropUI::ToTargetMovedHandler();
    // The base handler finishes the flight first; then the picture goes back, so the same leaf can
    // be dragged again.
    RestorePosition({});
}

void DragableItem::Describe(Engine::Fields& field) {
    DragNDropUI::Describe(field);
    field("_color", _color);
}

void Leaf::OnPressed(const Engine::Touch& touch) {
    DragableItem::OnPressed(touch);
    AutoScrollerStop();
}

void Leaf::FitTouchArea() {
    // The same on the screen whatever the scales of the leaf and of the item it sits in.
    float scale = node().localScale().x;
    if (const Ref<Node> item = node().parent()) scale *= item->localScale().x;
    // Dividing by the combined scale cancels it out. A small leaf of scale 1 in an item of scale
    // 0.6 gets 180 / 0.6 = 300, which shows as 180 in the panel. At scale 0 the old size is kept,
    // as there is nothing to divide by.
    if (_touch && scale > 0) _touch->size = Vec2(_touchSize / scale);
}

void Leaf::Describe(Engine::Fields& field) {
    DragableItem::Describe(field);
    field("_shipSprite", _shipSprite);
    field("_shipSpriteSmall", _shipSpriteSmall);
    field("_flagSprite", _flagSprite);
    field("_flagSpriteSmall", _flagSpriteSmall);
    field("_selfImage", _selfImage);
    field("_imageRectTransform", _imageRectTransform);
    field("_touch", _touch);
    field("_touchSize", _touchSize);
}

void ScrollViewCustom::Describe(Engine::Fields& field) {
    ScrollViewController::Describe(field);
    field("_leafsTargets", _leafsTargets);
    field("_dimmer", _dimmer);
    field("specificArea", specificArea);
}

void ScrollViewCustom::OnCreate() {
    ScrollViewController::OnCreate();
    _camera = Engine::Camera::main();
    _rect = node().Get<Engine::RectTransform>();
    // The position set in the scene is the shown one and must be read before the first slide moves
    // the panel. The hidden one mirrors its height: a y of 120 becomes -120.
    _defaultPosition = _rect->anchoredPosition();
    _hidePosition = Vec2(0, -_defaultPosition.y);
    // Starts out of view; MissionSelected brings the strip in.
    SetPanelVisible(false);
}

void ScrollViewCustom::OnEnable() {
    Listen(MiniGame13MissionManager::MissionSelected, &ScrollViewCustom::MissionSelectedHandler);
    Listen(ShipBuilder::ShipIsBuilt, &ScrollViewCustom::ShipIsBuiltHandler);
    Listen(MiniGame13Manager::HidePanel, &ScrollViewCustom::HidePanelHandler);
    Listen(DragableItem::ItemSelected, &ScrollViewCustom::ItemSelectedHandler);
    Listen(ShipBuilder::ItemBuilt, &ScrollViewCustom::ShipBuilderItemBuiltHandler);
    Listen(ShipBuilder::ChangeMovableSpriteToShip, &ScrollViewCustom::ChangeMovableSpriteToShipHandler);
    Listen(ShipBuilder::ChangeMovableSpriteToFlag, &ScrollViewCustom::ChangeMovableSpriteToFlagHandler);
}

void ScrollViewCustom::OnStart() {
    // The switch outlives scenes: a visit left in the middle of a fold must not leave every leaf stuck.
    DragNDrop3SManager::ActiveDragNDrop();
    ScrollViewController::OnStart();
}

void ScrollViewCustom::OnDestroy() {
    // Released here too, so that leaving during a fold does not carry the lock into whatever is
    // opened next.
    DragNDrop3SManager::ActiveDragNDrop();
}

void ScrollViewCustom::InstantiateItems() {
    for (const Ref<Node>& prefab : ItemsPrefabs()) {
        InstantiateItem(prefab, ItemSize::Big);
        InstantiateItem(prefab, ItemSize::Small);
    }
    // Works through _leaves, so it has to wait until every leaf exists. Ready comes last, so the
    // strip reports itself only when it is filled and dressed.
    SetShipSprites();
    Ready(*this);
}

void ScrollViewCustom::InstantiateItem(const Ref<Node>& prefab, ItemSize size) {
    const Ref<Node> copy = prefab->Instantiate(LayoutGroup());
    // Added before the leaf is looked for: a prefab without one still takes up a place in the
    // strip but is missing from _leaves and _dragableItems.
    Items().push_back(copy);
    const Ref<Leaf> leaf = copy->GetInChildren<Leaf>();
    if (!leaf) {
        Log::Error("ScrollViewCustom.InstantiateItems: DragableLeaf not found! [on {}]", copy->name);
        return;
    }
    _leaves.push_back(leaf);

    leaf->SetScrollRect(ScrollRect());
    leaf->SetCamera(_camera);
    leaf->SetTargets({_leafsTargets.begin(), _leafsTargets.end()}, true);
    leaf->SetMoveToTargetAfterDrop(true);
    leaf->SetManagerUsing(true);
    leaf->SetInSpecificArea(true);
    leaf->SetSpecificArea(specificArea);
    leaf->SetDistanceToSuccessDrop(MovableDistanceToSuccessDrop);
    // Stores the size that SetShipSprites and SetFlagSprites later read to choose between the big
    // and small pictures.
    leaf->Initiate(size);
    if (size == ItemSize::Small) {
        leaf->itemSize = ItemSize::Small;
        // The item, not the leaf, whose own scale the picture modes set: the two multiply.
        copy->SetLocalScale(copy->localScale() * SmallLeafSize);
    }
    leaf->SetUseOnSlider(true);
    leaf->SetInOnSlider(DragNDrop3S::SliderDirection::Horizontal);
    _dragableItems.push_back(leaf);
}

void ScrollViewCustom::SetShipSprites() {
    Log::Info("Change to ship sprite");
    for (const Ref<Leaf>& leaf : _leaves) {
        const bool big = leaf->Size() == ItemSize::Big;
        leaf->SelfImage()->sprite = big ? leaf->ShipSprite() : leaf->ShipSpriteSmall();
        // Hull and flag sprites may differ in size, so the image takes the sprite's own size
        // before the scales below are applied.
        leaf->SelfImage()->SetNativeSize();
        Node& image = leaf->ImageRectTransform()->node();
        // A big leaf changes only the width of its image and keeps the other two axes, while a
        // small one has all three replaced.
        image.SetLocalScale(big ? Vec3(1.3f, image.localScale().y, image.localScale().z) : Vec3(1.5f, 1.35f, 0));
        leaf->node().SetLocalScale(big ? Vec3(0.4f, 0.4f, 1) : Vec3(1));
        leaf->InitMovableSprite();
        // Has to follow the new leaf scale, which it divides by. In an item of scale 1, a big hull
        // leaf at 0.4 gets a touch area of 180 / 0.4 = 450.
        leaf->FitTouchArea();
    }
}

void ScrollViewCustom::SetFlagSprites() {
    Log::Info("Change to flag sprite");
    for (const Ref<Leaf>& leaf : _leaves) {
        const bool big = leaf->Size() == ItemSize::Big;
        leaf->SelfImage()->sprite = big ? leaf->FlagSprite() : leaf->FlagSpriteSmall();
        leaf->SelfImage()->SetNativeSize();
        Node& image = leaf->ImageRectTransform()->node();
        image.SetLocalScale(big ? Vec3(1, image.localScale().y, image.localScale().z) : Vec3(0.9f, 1.6f, 0));
        leaf->node().SetLocalScale(big ? Vec3(0.6f, 0.6f, 1) : Vec3(1));
        leaf->InitMovableSprite();
        // Fitted again because flags use another scale: the same big leaf goes from 0.4 to 0.6,
        // and its area from 450 to 180 / 0.6 = 300.
        leaf->FitTouchArea();
    }
}

void ScrollViewCustom::SetPanelVisible(bool visible) {
    // The handle is kept for IsShown, which is true only once this tween has ended at the default
    // position.
    _slide = Tween::AnchorMove(_rect, visible ? _defaultPosition : _hidePosition, PanelMoveDuration);
}

void ScrollViewCustom::ItemSelectedHandler(DragableItem&, TargetObject&) {
    // Locked at once and not after the fade, so no second leaf can be dropped while the first is
    // being made.
    DragNDrop3SManager::InactiveDragNDrop();
    _dimmer->node().SetActive(true);
    _dimming = Tween::Fade(_dimmer, DimmedAlpha, PanelBlockDuration);
}

// The second argument is not looked at: the strip opens again whether or not the part was made.
void ScrollViewCustom::ShipBuilderItemBuiltHandler(const ShipTemplate&, bool, int switchTarget) {
    // The dimmer stays active until it has faded out, and only then is it switched off.
    _dimming = Tween::Fade(_dimmer, 0, PanelBlockDuration).OnComplete(this, [this, switchTarget] {
        _dimmer->node().SetActive(false);
        // 0 and 1 are positions in _leafsTargets, so the order of that list matters. Any other
        // value leaves the leaves aimed where they were.
        if (switchTarget == 0 || switchTarget == 1)
            for (const Ref<Leaf>& leaf : _leaves)
                leaf->SetTarget(_leafsTargets.at(static_cast<std::size_t>(switchTarget)), false, true);
        // Comes after the new target is set, so a drag cannot begin while the leaves still point
        // at the old one.
        DragNDrop3SManager::ActiveDragNDrop();
    });
}

// The event is static, so a touch on any leaf makes the strip rest without scroller and leaf
// knowing each other.
void ScrollerAutoMove::OnEnable() {
    Listen(Leaf::AutoScrollerStop, &ScrollerAutoMove::Stop);
}

}
