/*
 * Prompts the player and animates the background. Two cloud roulettes build a cell for each paper
 * of the strip once the strip is ready, and MiniGame13Tutorial reacts to the builder's events by
 * opening the cloud for the next part. A cloud's visibility event then starts its spin and asks,
 * through the static finger events, for MiniGame13FingerTutorial's demonstration. The tutorial
 * works from its own copy of the building, refreshed on every ItemBuilt. Apart from all this,
 * BackgroundShipsFloating sends ships along paths, holding a lock on a path until its ship
 * arrives.
 */
#include "minigames/group_a/ship_workshop/prompts.h"

#include "engine/scene/world.h"
#include "minigames/group_a/ship_workshop/characters.h"
#include "minigames/group_a/ship_workshop/game_manager.h"
#include "minigames/group_a/ship_workshop/leaf_panel.h"
#include "toolkit/common/q_virtual.h"

namespace Orbek::MiniGame13 {

namespace {

// Rounds to one decimal so that positions can be compared with a little slack: 2.34 and 2.31 both
// give 2.3, while 2.36 gives 2.4.
float Tenths(float x) {
    return std::round(x * 10) / 10;
}

}

void RouletteItem13::Describe(Engine::Fields& field) {
    RouletteItem::Describe(field);
    field("TargetSize", TargetSize);
    field("TargetColor", TargetColor);
}

void SwipingRoulette13::Describe(Engine::Fields& field) {
    SwipingRoulette::Describe(field);
    field("FlagsSortingLayerName", FlagsSortingLayerName);
    field("FlagsSortingOrder", FlagsSortingOrder);
    field("_scrollView", _scrollView);
}

// The list starts empty here and is filled by InstantiateItems, which needs the strip's papers to
// exist.
void SwipingRoulette13::OnCreate() {
    RouletteItems().clear();
    _direction = Direction::Right;
}

void SwipingRoulette13::OnEnable() {
    // The cells are built from the strip's Ready event, not here, because GetDragableItems is what
    // they are made from.
    Listen(_scrollView, &ITrigger::Ready, &SwipingRoulette13::ScrollViewReadyHandler);
}

void SwipingRoulette13::InstantiateItems() {
    // Items of the strip that are not a Leaf get no cell, as they have no flag or ship picture to
    // show.
    for (const Ref<DragableItem>& item : _scrollView->GetDragableItems())
        if (const auto* leaf = dynamic_cast<const Leaf*>(item.get())) InstantiateItem(*leaf);
    // Prepare comes after the loop so that it finds the complete list of cells.
    Prepare();
}

// The cell carries the target size and colour and the position that IsTwistTo measures, while a
// child node carries the picture. The offset that centres the picture therefore leaves the cell's
// own position alone.
void SwipingRoulette13::MakeCell(const std::string& name, const Leaf& leaf, const Asset<Engine::Sprite>& picture) {
    const Ref<Node> cell = Node::Create(name, _itemsHolder);
    cell->SetLocalScale(1.f);
    cell->SetLocalPosition(Vec3(0));
    // A flag's pivot is the foot of its pole, where it stands on a hull; in the cloud's window the picture is centred,
    // or the flag would stand above the window and only its pole would show.
    const Ref<Node> holder = Node::Create("Picture", cell);
    const Ref<Engine::SpriteRenderer> renderer = holder->Add<Engine::SpriteRenderer>();
    renderer->sprite = picture;
    // A picture whose bounds are centred at (0, 1.5) is moved by (0, -1.5). Without a picture
    // there are no bounds to read, and the holder stays at the cell's origin.
    if (picture) holder->SetLocalPosition(Vec3(-picture->bounds().center(), 0));
    renderer->sortingLayer = FlagsSortingLayerName;
    renderer->sortingOrder = FlagsSortingOrder;
    renderer->masking = Engine::Masking::Inside;
    renderer->SetEnabled(false);
    const Ref<RouletteItem13> item = cell->Add<RouletteItem13>();
    item->ShowOn(renderer);
    item->TargetSize = leaf.Size();
    item->TargetColor = leaf.Color();
    RouletteItems().push_back(item);
}

void SwipingRouletteFlags::InstantiateItem(const Leaf& leaf) {
    const bool big = leaf.Size() == ItemSize::Big;
    // The index is the list's size before MakeCell appends the cell, so the first cell is named
    // with index 0.
    MakeCell(fmt::format("Flag {}, color {}, index {}", Engine::EnumName(leaf.Size()), Engine::EnumName(leaf.Color()),
                         RouletteItems().size()),
             leaf, big ? leaf.FlagSprite() : leaf.FlagSpriteSmall());
}

void SwipingRouletteShips::InstantiateItem(const Leaf& leaf) {
    // Any size other than Big takes the small picture, the same choice the flags roulette makes.
    const bool big = leaf.Size() == ItemSize::Big;
    MakeCell(fmt::format("Ship {}, color {}, index {}", Engine::EnumName(leaf.Size()), Engine::EnumName(leaf.Color()),
                         RouletteItems().size()),
             leaf, big ? leaf.ShipSprite() : leaf.ShipSpriteSmall());
}

// Returns the first cell with both size and colour equal, so of two equal papers the earlier one
// in the strip is used. Null means the strip had no such paper, and callers must check for it.
Ref<RouletteItem13> SwipingRoulette13::FindRouletteItem(ItemSize size, ItemColor color) const {
    for (const Item& item : _rouletteItems) {
        const Ref<RouletteItem13> cell = item.As<RouletteItem13>();
        if (cell && cell->TargetSize == size && cell->TargetColor == color) return cell;
    }
    return nullptr;
}

void SwipingRoulette13::TwistTo(ItemSize size, ItemColor color) {
    // Clearing comes before the search, so a paper without a cell leaves the roulette cleared and
    // not spinning.
    ClearAll();
    if (const Ref<RouletteItem13> cell = FindRouletteItem(size, color))
        SwipingRoulette::TwistTo(Item(cell), _direction, Random::Range(4, 8));
}

bool SwipingRoulette13::IsTwistTo(ItemSize size, ItemColor color) const {
    const Ref<RouletteItem13> cell = FindRouletteItem(size, color);
    if (!cell) return false;
    // Works out the x the holder must have for this cell to lie at the centre. With the centre at
    // 0, the cell at 3.02 and the holder at -1 this is -4.02, which matches a twistedToPos of
    // -3.98 since both round to -4.0. The cell moves along with its holder, so shifting the holder
    // does not change the result.
    const float reached =
        _centralItemPositon->position().x - cell->GetTransform()->position().x + _itemsHolder->position().x;
    return Tenths(reached) == Tenths(twistedToPos);
}

void MiniGame13Tutorial::Describe(Engine::Fields& field) {
    field("tavikCloudVisibility", tavikCloudVisibility);
    field("pimloCloudVisibility", pimloCloudVisibility);
    field("tavikCloudContent", tavikCloudContent);
    field("pimloCloudContent", pimloCloudContent);
}

void MiniGame13Tutorial::OnCreate() {
    _characters = Engine::World::Find<CharactersManager13>();
    // Raised after the characters are found, so a listener that runs at once already meets a
    // tutorial with _characters looked up.
    Ready(*this);
}

void MiniGame13Tutorial::OnEnable() {
    Listen(ShipBuilder::InstantiatedShipBuilding, &MiniGame13Tutorial::InstantiatedShipBuildingHandler);
    Listen(ShipBuilder::ShipIsBuilt, &MiniGame13Tutorial::ShipIsBuiltHandler);
    Listen(ShipBuilder::ItemBuilt, &MiniGame13Tutorial::ItemBuiltHandler);
    Listen(MiniGame13Manager::HideCloudPrompt, &MiniGame13Tutorial::HideCloudPromptHandler);
    using Cloud = Project::Shared::CloudPrompt::AniCloudPromptVisibility;
    Listen(tavikCloudVisibility, &Cloud::CloudVisibilityChanged, &MiniGame13Tutorial::TavikCloudVisibilityHandler);
    Listen(pimloCloudVisibility, &Cloud::CloudVisibilityChanged, &MiniGame13Tutorial::PimloCloudVisibilityHandler);
}

// Only the wanted hull is stored here. ShowCloudPrompt goes straight to the ship tip while
// _currentShip is empty, which it is until the first ItemBuilt.
void MiniGame13Tutorial::InstantiatedShipBuildingHandler(const ShipBuilding& building) {
    _targetShip = building.TargetTemplate;
    ShowCloudPrompt();
}

// The result is ignored: a spoiled paper also refreshes the copy and prompts again, for the part
// that is still lacking.
void MiniGame13Tutorial::ItemBuiltHandler(const ShipBuilding& building, bool, int) {
    _currentShip = building;
    ShowCloudPrompt();
}

void MiniGame13Tutorial::ShipIsBuiltHandler() {
    OnFingerStop();
    HideTip();
    HideTipsItems();
    // With the copy gone GetFlagTip returns nothing, so a cloud opening late finds no flag of the
    // finished ship to spin to.
    _currentShip.reset();
    QVirtual::AddToQueue(Tween::DelayedCall(HappyDelay, Clock::Real, this, &MiniGame13Tutorial::CharactersHappy));
}

// Chooses the next cloud from the state of the copy. A complete ship gets none, a ship with its
// hull gets Tavik's flag cloud, and a missing hull or an empty copy gets Pimlo's. The choice only
// schedules the cloud; the spin starts when the cloud reports that it is visible.
void MiniGame13Tutorial::ShowCloudPrompt() {
    if (_currentShip) {
        if (_currentShip->IsShipBuilt()) return;
        // A tip still waiting from the previous step would otherwise open its cloud after the
        // state it was meant for has passed.
        QVirtual::KillTween(_tipTween);
        if (_currentShip->IsBody) {
            pimloCloudContent->StopTwist();
            pimloCloudVisibility->HideCloud(false);
            const std::optional<Flag> tip = GetFlagTip();
            // If Tavik's roulette already rests on the wanted flag, no new opening is scheduled.
            if (tip && !tavikCloudContent->IsTwistTo(tip->Size, tip->Color)) _tipTween = ShowNextFlagTip();
            return;
        }
    }
    _tipTween = ShowNextShipTip();
}

Tween MiniGame13Tutorial::ShowNextShipTip() {
    return QVirtual::AddToQueue(
        Tween::DelayedCall(TipDelay, Clock::Real, this, [this] { pimloCloudVisibility->ShowCloud(); }));
}

Tween MiniGame13Tutorial::ShowNextFlagTip() {
    return QVirtual::AddToQueue(
        Tween::DelayedCall(TipDelay, Clock::Real, this, [this] { tavikCloudVisibility->ShowCloud(); }));
}

// Follows the order in which ShipBuilder::BuildFlag accepts flags: left, centre, right. A target
// whose CentralFlag.Size is None goes from left straight to right. Nothing is returned before a
// copy exists or once the flags are all set.
std::optional<Flag> MiniGame13Tutorial::GetFlagTip() const {
    if (!_currentShip) return std::nullopt;
    const ShipTemplate& target = _currentShip->TargetTemplate;
    if (!_currentShip->IsLeftFlag) return Flag(target.LeftFlag);
    if (!_currentShip->IsCentralFlag && target.CentralFlag.Size != ItemSize::None) return Flag(target.CentralFlag);
    if (!_currentShip->IsRightFlag) return Flag(target.RightFlag);
    return std::nullopt;
}

void MiniGame13Tutorial::PimloCloudVisibilityHandler(bool visible) {
    if (visible)
        ShowShipPrompt();
    else
        pimloCloudContent->StopTwist();
}

void MiniGame13Tutorial::TavikCloudVisibilityHandler(bool visible) {
    if (visible)
        ShowFlagPrompt();
    else
        tavikCloudContent->StopTwist();
}

void MiniGame13Tutorial::ShowShipPrompt() {
    OnFingerStop();
    pimloCloudContent->StopTwist();
    const Flag wanted(_targetShip.Size, _targetShip.Color);
    // When the wanted hull was the last one shown and the roulette still rests on it, there is no
    // second spin and no finger; the finger stopped above stays stopped.
    if (_currentTipShip == wanted && pimloCloudContent->IsTwistTo(wanted.Size, wanted.Color)) return;
    _currentTipShip = wanted;
    // No spin is started for a hull that is already built.
    if (!_currentShip || !_currentShip->IsBody) pimloCloudContent->TwistTo(wanted.Size, wanted.Color);
    OnFingerStart(FingerPosition::Pimlo);
}

void MiniGame13Tutorial::ShowFlagPrompt() {
    OnFingerStop();
    tavikCloudContent->StopTwist();
    const std::optional<Flag> tip = GetFlagTip();
    if (!tip) return;
    if (_currentTipFlag == *tip && tavikCloudContent->IsTwistTo(tip->Size, tip->Color)) return;
    _currentTipFlag = *tip;
    // The lambda runs 0.2 seconds later, when the local tip no longer exists, so it takes its own
    // copy of the flag.
    const Flag spin = *tip;
    QVirtual::AddToQueue(Tween::DelayedCall(FlagSpinDelay, Clock::Real, this,
                                            [this, spin] { tavikCloudContent->TwistTo(spin.Size, spin.Color); }));
    OnFingerStart(FingerPosition::Tavik);
}

void MiniGame13Tutorial::HideTip() {
    tavikCloudVisibility->HideCloud(false);
    pimloCloudVisibility->HideCloud(false);
}

void MiniGame13Tutorial::HideTipsItems() {
    tavikCloudContent->ClearAll();
    pimloCloudContent->ClearAll();
}

void MiniGame13Tutorial::CharactersHappy() {
    _characters->HappyAll();
}

void MiniGame13FingerTutorial::Describe(Engine::Fields& field) {
    field("_fingerPanel", _fingerPanel);
    field("_fingerPimlo", _fingerPimlo);
    field("_fingerTavik", _fingerTavik);
}

void MiniGame13FingerTutorial::OnEnable() {
    Listen(MiniGame13Tutorial::OnFingerStart, &MiniGame13FingerTutorial::StartFingerTutorial);
    Listen(MiniGame13Tutorial::OnFingerStop, &MiniGame13FingerTutorial::StopFingerTutorial);
    Listen(MiniGame13Manager::OnFingerStop, &MiniGame13FingerTutorial::StopFingerTutorial);
}

// Nothing is scheduled when the character's node is not set. The character's position is read now,
// while the panel's is read in Play, six seconds later.
void MiniGame13FingerTutorial::StartFingerTutorial(FingerPosition position) {
    Ref<Node> character;
    if (position == FingerPosition::Pimlo) character = _fingerPimlo;
    if (position == FingerPosition::Tavik) character = _fingerTavik;
    if (!character) return;
    const Vec3 point = character->position();
    _fingerTutorial = Tween::DelayedCall(Delay, Clock::Game, this, [this, point] { Play(point); });
}

void MiniGame13FingerTutorial::Play(Vec3 character) {
    const Vec3 panel = _fingerPanel->position();
    // The drag starts from the panel's x and y with z set to 0, while the tap uses the panel's
    // full position.
    _finger = FingerTutorial::Create(Tap(panel, false).SetDelay(1), Drag(Vec3(panel.x, panel.y, 0), character, 1.5f),
                                     Tap(character, false));
    _finger->Play();
}

// Covers both stages: the demonstration already playing and the one still waiting for its delay.
// Emptying _finger before Stop means a repeated call, such as the one from OnDestroy, finds
// nothing to stop twice.
void MiniGame13FingerTutorial::StopFingerTutorial() {
    if (const auto finger = std::exchange(_finger, nullptr)) finger->Stop();
    _fingerTutorial.Kill();
}

void BackgroundShipsFloating::Describe(Engine::Fields& field) {
    field("_shipsSpeed", _shipsSpeed);
    field("_paths", _paths);
    field("_ships", _ships);
}

// Collects the points of each path and the renderers of each ship once. It appends to the point
// lists, so a second run would double every path.
void BackgroundShipsFloating::PreparePaths() {
    for (int i = 0; i < static_cast<int>(_paths.size()); ++i) {
        std::vector<Vec3>& points = _pathsDictionary[i];
        _paths[static_cast<std::size_t>(i)]->Walk(Engine::Inactive::Include, [&](const Node& node) {
            // The walk also visits the path's root node, which is left out because the points are
            // its descendants.
            if (&node != _paths[static_cast<std::size_t>(i)].get()) points.push_back(node.position());
            return true;
        });
        _pathsLocking[i] = nullptr;
    }
    // Inactive children are included, since a ship is inactive between its voyages.
    for (const Ref<Node>& ship : _ships)
        _shipsRenderers[ship.get()] = ship->GetAllInChildren<Engine::SpriteRenderer>(Engine::Inactive::Include);
}

void BackgroundShipsFloating::OnStart() {
    SendShipToSail();
    // Together with the call above this gives three launches, at 0, 10 and 40 seconds. Each voyage
    // starts the next one when it completes, so three chains keep at most three ships out.
    for (const float delay : {10.f, 40.f})
        QVirtual::AddToQueue(Tween::DelayedCall(delay, Clock::Real, this, &BackgroundShipsFloating::SendShipToSail));
    _layersChecker = StartRoutine(CheckShipsLayers());
}

void BackgroundShipsFloating::OnDestroy() {
    // CheckShipsLayers loops without an end of its own, so it has to be stopped here.
    _layersChecker.Stop();
}

Ref<Node> BackgroundShipsFloating::GetRandomShip() const {
    std::vector<Ref<Node>> free;
    for (const Ref<Node>& ship : _ships)
        if (std::ranges::none_of(_pathsLocking, [&](const auto& lock) { return lock.second == ship; }))
            free.push_back(ship);
    // Drawing again until a free one comes up would never end with every ship out.
    return free.empty() ? nullptr : free[static_cast<std::size_t>(Random::Index(free.size()))];
}

int BackgroundShipsFloating::GetRandomPathId() const {
    // The map is walked in key order, so the lowest free index wins: with path 0 taken and 1 and 2
    // free, the result is 1.
    for (const auto& [index, ship] : _pathsLocking)
        if (!ship) return index;
    return 0;
}

void BackgroundShipsFloating::SendShipToSail() {
    const Ref<Node> ship = GetRandomShip();
    if (!ship || _pathsDictionary.empty()) return;
    const int path = GetRandomPathId();
    _pathsLocking[path] = ship;
    const std::vector<Vec3>& points = _pathsDictionary[path];
    if (points.empty()) return;

    float length = 0;
    // The length is summed in x and y only and multiplied by _shipsSpeed to give a duration. A
    // larger value therefore means a slower ship: a length of 12 takes 12 seconds at 1 and 24 at
    // 2.
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::length(Vec2(points[i]) - Vec2(points[i - 1]));
    ship->SetPosition(points.front());
    ship->SetActive(true);
    Tween::Path(ship, points, length * _shipsSpeed).SetEase(Ease::Linear).OnComplete(this, [this, ship, path] {
        ship->SetActive(false);
        // The path must be released before the next launch, or this ship and this path would still
        // count as taken.
        _pathsLocking[path] = nullptr;
        SendShipToSail();
    });
}

Engine::Routine BackgroundShipsFloating::CheckShipsLayers() {
    for (;;) {
        co_await Engine::Seconds(LayersPeriod);
        for (const Ref<Node>& ship : _ships) {
            if (!ship->isActive()) continue;
            // Ships lower down get a higher order: y of 1.25 gives -125 and y of -0.5 gives 50. It
            // is recomputed every 1.4 seconds because y changes along the path.
            const int order = static_cast<int>(-100 * ship->localPosition().y);
            for (const Ref<Engine::SpriteRenderer>& renderer : _shipsRenderers[ship.get()])
                renderer->sortingOrder = order;
        }
    }
}

}
