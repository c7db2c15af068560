/*
 * Shows a mission's colour or figure as a spinning roulette of pictures. When the game is ready,
 * PrepareData makes a hidden cell for every item of the two panels. ShowLeaf and ShowDottedFigure
 * look up the wanted cell and pass it to ShowItem, which swaps the visible set, shuffles it and
 * spins to that cell. Lookups before PrepareData has run find nothing and throw.
 */
#include "minigames/group_a/paper_cutting/roulette.h"

#include "audio/audio_controller.h"

namespace Orbek::MiniGame7 {

void SwipingRoulette7::Describe(Engine::Fields& field) {
    SwipingRoulette::Describe(field);
    field("_leafsScrollView", _leafsScrollView);
    field("_figuresScrollView", _figuresScrollView);
    field("_fingerPanel", _fingerPanel);
    field("_fingerLeafZone", _fingerLeafZone);
    field("SortingLayerName", SortingLayerName);
    field("SortingOrder", SortingOrder);
    field("_leafsScale", _leafsScale);
    field("_figuresScale", _figuresScale);
}

void SwipingRoulette7::OnCreate() {
    _visibilityController = node().Get<Project::Shared::CloudPrompt::AniCloudPromptVisibility>();
}

void SwipingRoulette7::OnEnable() {
    Listen(GameHandler::GameReady, &SwipingRoulette7::PrepareData);
}

// Copies the look of a panel item's movable sprite into a new cell under _itemsHolder. The cell's
// node stays inactive until ShowItem picks its kind.
Ref<RouletteItem7> SwipingRoulette7::MakePicture(const std::string& name, const DragableItem& from, Vec3 scale) {
    const Ref<Engine::SpriteRenderer> picture = from.MovableSpriteRenderer();
    if (!picture) throw std::runtime_error("Component not inherit the IRouletteItem!");

    const Ref<Node> cell = Node::Create(name, _itemsHolder);
    cell->SetLocalScale(scale);
    cell->SetLocalPosition(Vec3(0));
    const Ref<Engine::SpriteRenderer> renderer = cell->Add<Engine::SpriteRenderer>();
    renderer->sprite = picture->sprite;
    renderer->color = picture->color;
    // The colour is copied whole, so the alpha is set afterwards to keep the cell opaque even if
    // the source is faded out at that moment.
    renderer->color.a = 1;
    renderer->sortingLayer = SortingLayerName;
    renderer->sortingOrder = SortingOrder;
    renderer->masking = Engine::Masking::Inside;
    // Separate from the node's active state: ShowItem activates the node and leaves this switch
    // alone.
    renderer->SetEnabled(false);
    const Ref<RouletteItem7> item = cell->Add<RouletteItem7>();
    cell->SetActive(false);
    return item;
}

// Appends to both lists without clearing them, so it is meant to run once per roulette. An item of
// the wrong kind in a panel ends it with an exception.
void SwipingRoulette7::PrepareData() {
    for (const Ref<DragableItem>& item : _leafsScrollView->DragableItems()) {
        const Ref<Leaf> leaf = item->AsLeaf();
        if (!leaf) throw std::runtime_error("Component not inherit the IRouletteItem!");
        const auto cell = MakePicture(fmt::format("Leaf {}", Engine::EnumName(leaf->Color())), *item, _leafsScale);
        _rouletteLeafs.push_back({cell->node(), cell, leaf->Color()});
    }
    for (const Ref<DragableItem>& item : _figuresScrollView->DragableItems()) {
        const Ref<DottedFigure> figure = item->AsFigure();
        if (!figure) throw std::runtime_error("Component not inherit the IRouletteItem!");
        const auto cell =
            MakePicture(fmt::format("Figure {}", Engine::EnumName(figure->Figure())), *item, _figuresScale);
        _rouletteFigures.push_back({cell->node(), Item(cell), figure->Figure()});
    }
}

void SwipingRoulette7::ShowLeaf(ELeafColor color) {
    // The first match wins, so a second leaf of the same colour would spin past but never be the
    // one aimed at.
    const auto found = std::ranges::find(_rouletteLeafs, color, &RoulleteLeaf::Color);
    if (found == _rouletteLeafs.end())
        throw std::runtime_error(fmt::format("ShowLeaf: Leaf not found! [{}]", Engine::EnumName(color)));
    ShowItem(Item(found->Item), DragableItemType::Leaf);
}

void SwipingRoulette7::ShowDottedFigure(EFigure figure) {
    const auto found = std::ranges::find(_rouletteFigures, figure, &RoulleteFigure::Figure);
    if (found == _rouletteFigures.end())
        throw std::runtime_error(
            fmt::format("ShowDottedFigure: Dotted figure not found! [{}]", Engine::EnumName(figure)));
    ShowItem(found->Item, DragableItemType::Figure);
}

// The item must not be a reference into _rouletteItems, which is cleared before the item is used.
// ShowLeaf passes a temporary and ShowDottedFigure an entry of _rouletteFigures, and both outlive
// the call.
void SwipingRoulette7::ShowItem(const Item& item, DragableItemType itemType) {
    // Hides the previous set while the list still names it; after a leaf spin this takes the
    // leaves away before the figures appear.
    for (const Item& shown : _rouletteItems)
        if (shown) shown->GetTransform()->SetActive(false);
    _rouletteItems.clear();

    switch (itemType) {
    case DragableItemType::Leaf:
        // Stop comes before start, so a finger still running from an earlier spin is ended first.
        OnFingerStop();
        OnFingerStart();
        for (const RoulleteLeaf& leaf : _rouletteLeafs) {
            leaf.Parent->SetActive(true);
            _rouletteItems.push_back(Item(leaf.Item));
        }
        break;
    case DragableItemType::Figure:
        AudioController::PlaySound("kvadrat");
        OnFingerStop();
        OnFingerStart();
        for (const RoulleteFigure& figure : _rouletteFigures) {
            figure.Parent->SetActive(true);
            _rouletteItems.push_back(figure.Item);
        }
        break;
    // An unknown kind leaves the roulette empty, with nothing to shuffle or spin.
    default: OnFingerStop(); return;
    }

    // Shuffling before the spin varies the neighbours from one prompt to the next; the target is
    // passed as an item, not a position, so its new place does not matter.
    ShuffleList();
    // The upper bound is left out, so the last argument is 3, 4 or 5.
    TwistTo(item, GetRandomDirection(), Random::Range(3, 6));
}

// The callback is handed on to whichever of the two cloud calls is made.
void SwipingRoulette7::SetPromptVisible(bool visible, Action callback) {
    if (visible)
        _visibilityController->ShowCloud(std::move(callback));
    else
        _visibilityController->HideCloud(false, std::move(callback));
}

}
