#pragma once

#include "engine/prelude.h"

namespace Zelk {

/// Something that competes for the player's attention: a panel, a link, the banner. It must be an `Engine::Object`.
class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
    /// The stack holds one of those that are the same; by default only itself is.
    virtual bool IsSameView(const IOrderedView& other) const { return this == &other; }
};

/// Decides which views may be seen: those of the highest order, and none while a full-screen ad is up.
class OrderedViewsManager {
public:
    class ViewNode;
    /// Shared, because a view that is being told something may take its own node out of the stack.
    using NodePtr = std::shared_ptr<ViewNode>;

    /// One view's place in the stack.
    class ViewNode : public std::enable_shared_from_this<ViewNode> {
    public:
        ViewNode(Ref<IOrderedView> view, int order) : order(order), weakVal(view) {}

        const int order;
        /// What the view was last told.
        bool visible = false;

        /// Empty once the view has gone.
        Ref<IOrderedView> value() const { return weakVal; }
        bool Equals(const Ref<IOrderedView>& view) const {
            return view && (weakVal == view || (weakVal && weakVal->IsSameView(*view)));
        }

        /// Null at the ends of the stack.
        NodePtr up() const { return At(index() - 1); }
        NodePtr down() const { return At(index() + 1); }
        NodePtr Next() const { return up(); }
        NodePtr Previous() const { return down(); }

        /// A new node directly below this one, or directly above it.
        NodePtr InsertAfter(const Ref<IOrderedView>& view, int order) { return Insert(index() + 1, view, order); }
        NodePtr InsertBefore(const Ref<IOrderedView>& view, int order) { return Insert(index(), view, order); }
        /// Answers whether it was the top node.
        bool Delete();

        /// False when the view has gone or has thrown.
        bool TryVisibilityChange(bool visible, bool force);
        /// Whether the view has gone without leaving the stack, which earns a warning.
        bool IsLost() const;

    private:
        std::ptrdiff_t index() const;

        Ref<IOrderedView> weakVal;
    };

    /// The order that puts a view above all that are there.
    static constexpr int onTop = 0;

    /// Adds the view, or moves it. Among equal orders the newest stands highest.
    static void AddView(const Ref<IOrderedView>& view, int order = onTop);
    /// The view itself is told nothing.
    static void RemoveView(const Ref<IOrderedView>& view);
    /// Tells each view whose visibility has changed. When `simple`, only those of the two highest orders.
    static void Refresh(bool simple = false);

    static void SetVisibility(bool visible);
    static bool IsVisibilityAny() { return global_visible && !nodes.empty(); }
    static int GetNextOrder();

    /// Null when the stack is empty.
    static NodePtr topNode() { return At(0); }
    static NodePtr lowestNode() { return At(std::ssize(nodes) - 1); }
    static NodePtr first() { return lowestNode(); }
    static NodePtr last() { return topNode(); }

    /// From now on a full-screen ad hides every view.
    static void FollowFullscreenAds();

private:
    static NodePtr At(std::ptrdiff_t index) { return index >= 0 && index < std::ssize(nodes) ? nodes[index] : nullptr; }
    static NodePtr Insert(std::ptrdiff_t index, const Ref<IOrderedView>& view, int order);
    static NodePtr Find(const Ref<IOrderedView>& view);
    /// Deletes the lost nodes, and answers whether the top one was among them.
    static bool Prune();
    static void HideNewcomer(ViewNode& node);

    /// From the top down.
    static inline std::vector<NodePtr> nodes;
    static inline bool global_visible = true;
};

}
