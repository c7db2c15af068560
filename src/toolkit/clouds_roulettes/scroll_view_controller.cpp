/*
 * Fills a scroll view with items and sizes its content to hold them. Init takes the measurements
 * on creation, so they are ready when OnStart or a later caller shows the view. Showing then makes
 * the items first, because the content's size follows from their number.
 */
#include "toolkit/clouds_roulettes/scroll_view_controller.h"

#include "engine/ui/linear_layout.h"

namespace Orbek {

void ScrollViewBase::Init() {
    _layoutGroupRect = layoutGroup->Get<Engine::RectTransform>();
    _itemSpacing = layoutGroup->Get<Engine::LinearLayout>()->spacing;
    _itemSizeDelta = itemPrefab->Get<Engine::RectTransform>()->sizeDelta().x;
    if (_itemSizeDelta == 0)
        Log::Warning("Size delta of {} is zero. Content panel can't get correct size!", itemPrefab->name);

    scrollRect->horizontal = horizontal;
    scrollRect->vertical = !horizontal;
}

void ScrollViewBase::ShowScrollView() {
    InstantiateItems();
    ResizeContentPanel();
}

void ScrollViewBase::ResizeContentPanel() {
    if (items.empty()) return;
    const Vec2 room = _layoutGroupRect->size();
    // In a row 300 wide, 4 items of 90 with spacing 10 leave 300 - 400 = -100, so the content must
    // grow by 100.
    const float spare = (horizontal ? room.x : room.y) - (_itemSpacing + _itemSizeDelta) * float(items.size());

    contentPanel->SetOffsetMin(horizontal ? Vec2(spare, 0) : Vec2(0, spare));
    // Moving the lower left corner made a row grow to the left; going back to 0 puts the extra
    // length on the right. A column keeps its offset, so it hangs below the top edge.
    contentPanel->SetAnchoredPosition(horizontal ? Vec2(0) : contentPanel->offsetMin());
}

void ScrollViewBase::Describe(Engine::Fields& field) {
    field("horizontal", horizontal);
    field("scrollRect", scrollRect);
    field("contentPanel", contentPanel);
    field("layoutGroup", layoutGroup);
    field("itemPrefab", itemPrefab);
}

void ScrollViewController::OnStart() {
    if (showOnStart) ShowScrollView();
}

void ScrollViewController::InstantiateItems() {
    for (const Ref<Node>& prefab : ItemsPrefabs()) Items().push_back(prefab->Instantiate(layoutGroup));
}

void ScrollViewController::Describe(Engine::Fields& field) {
    ScrollViewBase::Describe(field);
    field("prefabsGroup", prefabsGroup);
    field("showOnStart", showOnStart);
}

}
