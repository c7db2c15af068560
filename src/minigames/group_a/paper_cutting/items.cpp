/*
 * Makes a panel item behave as a leaf or a figure while the shared base class does the dragging. A
 * press stops the panels' own scrolling and shows the drop target for that kind, a release hides
 * it, and a successful drop raises OnItemSelected.
 */
#include "minigames/group_a/paper_cutting/items.h"

namespace Orbek::MiniGame7 {

void DottedFigure::Describe(Engine::Fields& field) {
    field("_figureSprite", _figureSprite);
    field("_dottedFigureSprite", _dottedFigureSprite);
    field("_figure", _figure);
    field("_dotSprite", _dotSprite);
    field("_cuttingDots", _cuttingDots);
}

void DragableItem::Describe(Engine::Fields& field) {
    DragNDropUI::Describe(field);
    field("_itemType", _itemType);
}

void DragableItem::OnCreate() {
    DragNDropUI::OnCreate();
    // A Leaf on the node wins over a DottedFigure; the press and release handlers choose their
    // events by what is found here.
    if (const Ref<Leaf> leaf = node().Get<Leaf>())
        item = leaf;
    else
        item = node().Get<DottedFigure>();
    SetDistanceToSuccessDrop(drop_distance);
    Ready(*this);
}

void DragableItem::OnPressed(const Engine::Touch& touch) {
    if (AsLeaf()) {
        Leaf::StopAutoScroller();
        Leaf::ShowTarget(true);
    } else if (AsFigure()) {
        DottedFigure::StopAutoScroller();
        DottedFigure::ShowTarget(true);
    }
    DragNDropUI::OnPressed(touch);
}

void DragableItem::OnReleased(const Engine::Touch& touch) {
    if (AsLeaf())
        Leaf::ShowTarget(false);
    else if (AsFigure())
        DottedFigure::ShowTarget(false);
    DragNDropUI::OnReleased(touch);
}

void DragableItem::CheckDragEnd(bool success) {
    DragNDropUI::CheckDragEnd(success);
    // The base class has handled the end of the drag by now; a failed drop raises nothing.
    if (success) OnItemSelected(*this);
}

void DragableItem::ToTargetMovedHandler() {
    DragNDropUI::ToTargetMovedHandler();
    RestorePosition(nullptr);
}

}
