/*
 * Turns papers dropped on the two characters into a ship. A drop is checked against the target
 * template, the building is updated at once, and a character folds the paper; callbacks then move
 * the picture from his hand to its slot and raise ItemBuilt. A wrong paper is folded and thrown
 * away, and is reported through the same event. The builder listens to ItemBuilt itself and raises
 * ShipIsBuilt when the building is complete. TestShip sails the result along a path, clears the
 * garage and raises TestDriveFinished.
 */
#include "minigames/group_a/ship_workshop/ship_builder.h"

#include "audio/audio_controller.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/delayed_call_handler.h"
#include "minigames/group_a/ship_workshop/characters.h"
#include "minigames/group_a/ship_workshop/game_manager.h"
#include "minigames/group_a/ship_workshop/leaf_panel.h"
#include "toolkit/common/q_virtual.h"

namespace Orbek::MiniGame13 {

namespace {

constexpr const char* makingSound = "flazhok making";
constexpr const char* waterSound = "water";
constexpr float waterDelay = 2.7f;
constexpr float flagSwitchDelay = 1;

// Switches the slot's whole node, so anything under it goes too. A slot that is not assigned is
// passed over.
void Show(const Ref<Engine::SpriteRenderer>& slot, bool shown) {
    if (slot) slot->node().SetActive(shown);
}

}

void ShipBuilder::Describe(Engine::Fields& field) {
    field("_characters", _characters);
    field("_shipSpriteRenderer", _shipSpriteRenderer);
    field("_leftFlagRenderer", _leftFlagRenderer);
    field("_leftSmallFlagRenderer", _leftSmallFlagRenderer);
    field("_centerFlagRenderer", _centerFlagRenderer);
    field("_rightFlagRenderer", _rightFlagRenderer);
    field("_rightSmallFlagRenderer", _rightSmallFlagRenderer);
    field("_ship", _ship);
    field("_shipTestPath", _shipTestPath);
    field("_badMakeShipSpriteRenderer", _badMakeShipSpriteRenderer);
    field("_badMakeFlagSpriteRenderer", _badMakeFlagSpriteRenderer);
    field("_scrollView", _scrollView);
}

void ShipBuilder::OnEnable() {
    Listen(DragableItem::ItemSelected, &ShipBuilder::ItemSelectedHandler);
    // The builder hears its own event, which is how the check for a finished ship follows a
    // reported fold.
    Listen(ItemBuilt, &ShipBuilder::ItemBuiltHandler);
    Listen(MiniGame13Manager::GameActive, [this](bool active) { _gameOver = !active; });
}

void ShipBuilder::RaiseItemBuilt(bool made, int switchTarget) {
    // A fold still in the hands at the end of the game comes to nothing: no stars, drive or new mission.
    if (!_gameOver && _shipBuilding) ItemBuilt(*_shipBuilding, made, switchTarget);
}

// Replaces the building, which destroys the previous one, so listeners that need its state for
// longer must copy it. The template is set before the event because listeners read TargetTemplate
// from the building they are given.
void ShipBuilder::SetTargetTemplate(const ShipTemplate& ship) {
    _shipBuilding = std::make_unique<ShipBuilding>();
    RestoreGarage();
    _shipBuilding->SetTargetTemplate(ship);
    InstantiatedShipBuilding(*_shipBuilding);
}

void ShipBuilder::RestoreGarage() {
    for (const auto* slot : {&_shipSpriteRenderer, &_leftFlagRenderer, &_leftSmallFlagRenderer, &_centerFlagRenderer,
                             &_rightFlagRenderer, &_rightSmallFlagRenderer})
        Show(*slot, false);
    // The test drive leaves the ship at the end of its path; this brings it back to its parent's
    // origin.
    _ship->SetLocalPosition(Vec3(0));
}

Color ShipBuilder::ConvertItemColorToColor(ItemColor color) {
    switch (color) {
    case ItemColor::Blue: return {0, 1, 1, 1};
    case ItemColor::Green: return {0, 1, 0, 1};
    case ItemColor::Orange: return {1, 0.3f, 0, 1};
    case ItemColor::Red: return {1, 0, 0, 1};
    case ItemColor::Ultramarine: return {0.21f, 0.02f, 0.84f, 1};
    case ItemColor::White: return {1, 1, 1, 1};
    case ItemColor::Yellow: return {1, 0.92f, 0.016f, 1};
    // None leaves the switch and ends as opaque black, as would a value outside the enum.
    case ItemColor::None: break;
    }
    return {0, 0, 0, 1};
}

// A drop is ignored when the item is not a Leaf, when no building exists yet or when the game is
// over. Otherwise the target decides between flag and hull, and every such drop leads to a fold,
// good or bad.
void ShipBuilder::ItemSelectedHandler(DragableItem& item, TargetObject& target) {
    const auto* leaf = dynamic_cast<const Leaf*>(&item);
    if (!leaf || !_shipBuilding || _gameOver) return;
    AudioController::PlaySound(makingSound);

    if (target.Type == TargetObject::TargetType::Flag) {
        // Flags need a hull to stand on, so before the hull exists any paper given as a flag is
        // spoiled, even one the target wants.
        if (_shipBuilding->IsBody)
            BuildFlag(*leaf);
        else
            TavikMakeBadFlag(*leaf);
        return;
    }
    // A second hull is spoiled even if it matches the target.
    if (_shipBuilding->IsBody || !_shipBuilding->IsCorrectBody(*leaf)) {
        PimloMakeBadBody(*leaf);
        return;
    }
    _scrollView->SetPanelVisible(false);
    BuildBody(*leaf);
    // The strip is hidden first, the change to flags is signalled one second later, and the strip
    // returns when that call has completed, so the change happens while it is hidden.
    const Engine::RoutineHandle call =
        Zelk::DelayedCallHandler::DelayedCall([] { ChangeMovableSpriteToFlag(); }, flagSwitchDelay, true);
    Zelk::CoroutineExtensions::OnComplete(call, Action(this, [this] { _scrollView->SetPanelVisible(true); }), true);
}

// The building is updated before the animation starts, because BodyMadeGood takes BodySprite from
// it. ItemBuilt waits for the end of the character's animation.
void ShipBuilder::BuildBody(const Leaf& leaf) {
    _shipBuilding->SetBody(leaf);
    const auto entry = _characters->Pimlo()->MakeThing({}, Action(this, &ShipBuilder::BodyMakedGood),
                                                       ConvertItemColorToColor(leaf.Color()));
    entry->OnComplete.Add(this, [this](Engine::TrackEntry&) { RaiseItemBuilt(true, 1); });
}

void ShipBuilder::BodyMakedGood() {
    Node& slot = _shipSpriteRenderer->node();
    _shipSpriteRenderer->sprite = _shipBuilding->BodySprite;
    // The slot's own scale is read before it is shrunk, since it is the size the tween grows back
    // to.
    const Vec3 scale = slot.localScale();
    slot.SetLocalScale(Vec3(SmallThingX, SmallThingX, 0));
    // The picture starts at the hand in world space and moves to local zero, so its resting place
    // is the origin of the slot's parent.
    slot.SetPosition(_characters->Pimlo()->RightHandPosition());
    slot.SetActive(true);
    Tween::Scale(_shipSpriteRenderer->node(), scale, BodyMoveDuration);
    Tween::LocalMove(_shipSpriteRenderer->node(), Vec3(0), BodyMoveDuration);
}

// The flag wanted follows from what is already built: left first, then centre, then right. A Small
// target skips the centre, so it takes two flags where others take three. The paper is compared
// with that one flag, so the right flag offered too early is spoiled unless it also matches the
// current one.
void ShipBuilder::BuildFlag(const Leaf& leaf) {
    AudioController::PlaySound(makingSound);
    ShipBuilding& ship = *_shipBuilding;
    const ShipTemplate& target = ship.TargetTemplate;
    const bool bigHull = ship.Size == ItemSize::Big;

    Ref<Engine::SpriteRenderer> slot;
    const Asset<Engine::Sprite>* picture = nullptr;
    int switchTarget = 1;
    bool matches = false;
    if (!ship.IsLeftFlag) {
        matches = ShipBuilding::IsCorrectFlag(leaf, target.LeftFlag);
        if (matches) ship.SetLeftFlag(leaf);
        slot = bigHull ? _leftFlagRenderer : _leftSmallFlagRenderer;
        picture = &ship.LeftFlagSprite;
    } else if (target.Size == ItemSize::Small || ship.IsCentralFlag) {
        // Once the right flag stands, further papers fail here and are thrown away.
        matches = ShipBuilding::IsCorrectFlag(leaf, target.RightFlag) && !ship.IsRightFlag;
        if (matches) ship.SetRightFlag(leaf);
        slot = bigHull ? _rightFlagRenderer : _rightSmallFlagRenderer;
        picture = &ship.RightFlagSprite;
        // ItemBuilt carries 0 after the right flag, 1 after the hull and the other flags, and -1
        // after a spoiled paper.
        switchTarget = 0;
    } else {
        matches = ShipBuilding::IsCorrectFlag(leaf, target.CentralFlag);
        if (matches) ship.SetCentralFlag(leaf);
        slot = _centerFlagRenderer;
        picture = &ship.CentralFlagSprite;
    }
    if (!matches) {
        TavikMakeBadFlag(leaf);
        return;
    }
    // The pointer leads into the building, which SetTargetTemplate can replace before the fold is
    // done, so the callback gets a copy of the sprite.
    const Asset<Engine::Sprite> sprite = *picture;
    const auto entry = _characters->Tavik()->MakeThing(
        {}, Action(this, [this, slot, sprite] { FlagMakedGood(slot, sprite); }), ConvertItemColorToColor(leaf.Color()));
    entry->OnComplete.Add(this, [this, switchTarget](Engine::TrackEntry&) { RaiseItemBuilt(true, switchTarget); });
}

void ShipBuilder::FlagMakedGood(const Ref<Engine::SpriteRenderer>& slot, const Asset<Engine::Sprite>& picture) {
    Node& flag = slot->node();
    slot->sprite = picture;
    const Vec3 scale = flag.localScale();
    flag.SetLocalScale(Vec3(SmallThingX, SmallThingX, 0));
    flag.SetPosition(_characters->Tavik()->LeftHandPosition());
    flag.SetActive(true);

    // The time grows with the distance from hand to slot, so it is measured after the flag is put
    // in the hand. Above 1.5 it is multiplied by itself less one: 2 stays 2 and 3 becomes 6.
    float t = FlagMoveDuration * glm::length(Vec2(flag.localPosition()));
    if (t > 1.5f) t *= t - 1;
    Tween::Scale(slot->node(), scale, t);
    Tween::LocalMove(slot->node(), Vec3(0), t).OnComplete(this, [this] {
        // The index is read when the move ends, after the increment below, so the first flag
        // following a reset to 0 plays "star bell 1" if no other flag has been started meanwhile.
        AudioController::PlaySound(fmt::format("star bell {}", flagIndex));
    });
    ++flagIndex;
}

// Looks up the strip's own paper of the same colour and size. The search ends at the first match,
// and the result is null if that item is not a Leaf.
const Leaf* ShipBuilder::FindLeaf(const Leaf& like) const {
    for (const Ref<DragableItem>& item : _scrollView->GetDragableItems())
        if (item && item->Color() == like.Color() && item->Size() == like.Size())
            return dynamic_cast<const Leaf*>(item.get());
    return nullptr;
}

// The building is left untouched. If the strip has no such paper, the renderer keeps the picture
// it had, and the throw still takes place and reports -1.
void ShipBuilder::PimloMakeBadBody(const Leaf& leaf) {
    if (const Leaf* found = FindLeaf(leaf))
        _badMakeShipSpriteRenderer->sprite =
            found->Size() == ItemSize::Big ? found->ShipSprite() : found->ShipSpriteSmall();
    _characters->Pimlo()->MakeNThrowAwayThing({}, Action(this, [this] { RaiseItemBuilt(false, -1); }),
                                              ConvertItemColorToColor(leaf.Color()),
                                              _badMakeShipSpriteRenderer->node().parent(), _badMakeShipSpriteRenderer);
}

void ShipBuilder::TavikMakeBadFlag(const Leaf& leaf) {
    if (const Leaf* found = FindLeaf(leaf))
        _badMakeFlagSpriteRenderer->sprite =
            found->Size() == ItemSize::Big ? found->FlagSprite() : found->FlagSpriteSmall();
    _characters->Tavik()->MakeNThrowAwayThing({}, Action(this, [this] { RaiseItemBuilt(false, -1); }),
                                              ConvertItemColorToColor(leaf.Color()),
                                              _badMakeFlagSpriteRenderer->node().parent(), _badMakeFlagSpriteRenderer);
}

void ShipBuilder::ItemBuiltHandler(const ShipBuilding& building, bool, int) {
    if (building.IsShipBuilt()) ShipIsBuilt();
}

void ShipBuilder::TestShip() {
    std::vector<Vec3> points;
    for (const Ref<Node>& point : _shipTestPath) points.push_back(point->position());
    float length = 0;
    // The first stretch runs from where the ship stands to the first point. Stretches of 3 and 4
    // give a length of 7, and the duration is that times ShipTestDriveSpeed, so a larger constant
    // makes a slower drive.
    Vec3 from = _ship->position();
    for (const Vec3& point : points) {
        length += glm::length(Vec2(point) - Vec2(from));
        from = point;
    }
    QVirtual::AddToQueue(Tween::Path(_ship, points, ShipTestDriveSpeed * length)
                             .SetEase(Ease::Linear)
                             .OnStart(this,
                                      [this] {
                                          // The delay is started from OnStart so that the 2.7
                                          // seconds count from the moment the ship moves, not from
                                          // when the tween was queued.
                                          Tween::DelayedCall(waterDelay, Clock::Game, this, [] {
                                              AudioController::PlaySound(waterSound, AudioController::FX, 1, true);
                                          });
                                      })
                             .OnComplete(this, [this] {
                                 ChangeMovableSpriteToShip();
                                 AudioController::StopSound(waterSound);
                                 flagIndex = 0;
                                 RestoreGarage();
                                 // Raised last, so listeners find the slots hidden, the ship back
                                 // at its origin and the bell index at 0, ready for a new target.
                                 TestDriveFinished();
                             }));
}

}
