/*
 * Keeps views in a stack sorted from the highest order down and tells them when they may be seen.
 * AddView and RemoveView first prune views that have gone, then edit the stack and call Refresh if
 * the top is affected; a newcomer below the top is hidden directly. Refresh compares each node
 * with what it was last told, so views hear of changes only. Callbacks may re-enter the manager,
 * so the state must be consistent before a view is told.
 */
#include "framework/views/ordered_views_manager.h"

#include "framework/ads/ads_interop.h"
#include "framework/runtime/catched_exception.h"

namespace Zelk {

// Deleting a node that has already left the stack does nothing and answers false.
bool OrderedViewsManager::ViewNode::Delete() {
    const bool wasTop = topNode().get() == this;
    std::erase(nodes, shared_from_this());
    return wasTop;
}

bool OrderedViewsManager::ViewNode::TryVisibilityChange(bool visible, bool force) {
    if (!weakVal) return false;
    if (!force && visible == this->visible) return true;
    // Recorded before the call, so a refresh started from inside the callback does not tell the
    // view the same thing again.
    this->visible = visible;
    return Utils::Try("Ordered View", [&] { weakVal->OnVisibilityChanged(visible); });
}

bool OrderedViewsManager::ViewNode::IsLost() const {
    if (weakVal) return false;
    Log::Warning(
        "Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was called.\n"
        "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.",
        order);
    return true;
}

std::ptrdiff_t OrderedViewsManager::ViewNode::index() const {
    const auto found = std::ranges::find(nodes, this, &NodePtr::get);
    if (found == nodes.end()) throw std::logic_error("the node has left the ordered views");
    return found - nodes.begin();
}

void OrderedViewsManager::AddView(const Ref<IOrderedView>& view, int order) {
    if (!view) return Log::Error("Ordered Views: You trying add is NULL");

    // Remembered because a lost top needs a Refresh even when the new view lands lower down.
    const bool topWasLost = Prune();
    const int effective = order == onTop ? GetNextOrder() : order;
    if (const NodePtr present = Find(view)) {
        // With the top at 5, adding a view again with onTop leaves it alone if its order is 5; at
        // order 3 it is taken out and comes back at 6.
        const bool stays = present->order == (order == onTop ? topNode()->order : order);
        const bool topLeft = !stays && present->Delete();
        if (topLeft || topWasLost) Refresh();
        if (!stays) AddView(view, order);
        return;
    }

    // Stopping at an equal order puts the newcomer above its equals: 3 added to 5, 3, 1 goes in at
    // index 1.
    const auto below = std::ranges::find_if(nodes, [&](const NodePtr& each) { return each->order <= effective; });
    const NodePtr node = Insert(below - nodes.begin(), view, effective);
    const bool isTop = node == topNode();
    if (isTop || topWasLost) Refresh();
    if (!isTop) HideNewcomer(*node);
}

void OrderedViewsManager::RemoveView(const Ref<IOrderedView>& view) {
    if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");

    const bool topWasLost = Prune();
    const NodePtr node = Find(view);
    if ((node && node->Delete()) || topWasLost) Refresh();
}

void OrderedViewsManager::Refresh(bool simple) {
    Prune();
    std::optional<int> firstHiddenOrder;
    // A view may add and remove others as it is told, so the walk goes over a copy and looks at the top afresh.
    for (const NodePtr& node : std::vector(nodes)) {
        // An earlier callback in this walk may have removed the node.
        if (std::ranges::find(nodes, node) == nodes.end()) continue;
        const bool visible = global_visible && node->order == topNode()->order;
        // In a simple pass over 5, 3, 3, 1 the 5 is shown, both 3s are hidden, and the walk stops
        // at the 1.
        if (simple && global_visible && !visible) {
            if (!firstHiddenOrder) firstHiddenOrder = node->order;
            if (node->order != firstHiddenOrder) return;
        }
        if (node->TryVisibilityChange(visible, false)) continue;
        node->Delete();
        // Losing a view from the top order may bring up a lower one that the walk would judge too
        // late, so it starts over.
        if (visible) return Refresh(simple);
    }
}

void OrderedViewsManager::SetVisibility(bool visible) {
    if (std::exchange(global_visible, visible) != visible) Refresh();
}

int OrderedViewsManager::GetNextOrder() {
    if (nodes.empty()) return 1;
    const int top = topNode()->order;
    // At the largest int the order cannot grow, so the newcomer shares it and is seen together
    // with the old top.
    return top == std::numeric_limits<int>::max() ? top : top + 1;
}

void OrderedViewsManager::FollowFullscreenAds() {
    ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged.Add([](bool adVisible) { SetVisibility(!adVisible); });
}

OrderedViewsManager::NodePtr OrderedViewsManager::Insert(std::ptrdiff_t index, const Ref<IOrderedView>& view,
                                                         int order) {
    return *nodes.insert(nodes.begin() + index, std::make_shared<ViewNode>(view, order));
}

OrderedViewsManager::NodePtr OrderedViewsManager::Find(const Ref<IOrderedView>& view) {
    const auto found = std::ranges::find_if(nodes, [&](const NodePtr& each) { return each->Equals(view); });
    return found == nodes.end() ? nullptr : *found;
}

bool OrderedViewsManager::Prune() {
    const NodePtr top = topNode();
    std::erase_if(nodes, [](const NodePtr& each) { return each->IsLost(); });
    return top != topNode();
}

void OrderedViewsManager::HideNewcomer(ViewNode& node) {
    if (const NodePtr top = topNode(); top && top->value()) {
        const IOrderedView& topView = *top->value();
        Log::Info(
            "Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}",
            node.order, top->order, Engine::TypeName(typeid(topView)));
    }
    // Forced, because a new node starts as not visible and an unforced call would be skipped, even
    // for a moved view that is still showing.
    if (!node.TryVisibilityChange(false, true)) node.Delete();
}

}
