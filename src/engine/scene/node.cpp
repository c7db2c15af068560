/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, and which components hear of a
 * change. `Adopt` and `Detach` only move ownership; their callers follow with `Refresh`, which
 * works out the active state from the node down and then syncs the components whose node changed.
 * Destruction marks a node first and tears it down at the end of the frame, and its memory goes to
 * `FrameLoop::Bury`. Hooks can change the tree, so lists of `Ref` are gathered before they are
 * called.
 */
#include "engine/scene/node.h"

#include "engine/scene/frame_loop.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

Routine DestroyLater(Ref<Node> node, float delay) {
    co_await Seconds(delay);
    node->Destroy();
}

Node& PlaceFor(const Ref<Node>& parent) {
    return parent ? *parent : World::activeScene().root();
}

/// Takes an element out of a list of owned things.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& element) {
    // The element must be in the list. It is moved out before the erase, which would otherwise
    // destroy it.
    const auto place = std::ranges::find(list, &element, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    list.erase(place);
    return taken;
}

}

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Node& node = PlaceFor(parent).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    node.Refresh();
    return node;
}

Ref<Node> Node::Instantiate(const Ref<Node>& parent) const {
    const Ref<Node> copy = NodeBuilder::Copy(*this, PlaceFor(parent));
    copy->Refresh();
    return copy;
}

Ref<Node> Node::InstantiateAt(Vec3 position, const Ref<Node>& parent) const {
    const Ref<Node> copy = NodeBuilder::Copy(*this, PlaceFor(parent));
    copy->SetPosition(position);
    copy->Refresh();
    return copy;
}

void Node::Destroy(float delay) {
    if (delay > 0) {
        Scheduler::Start(*this, DestroyLater(this, delay));
        return;
    }
    doomed = true;
    FrameLoop::AtEndOfFrame(Action(this, &Node::DestroyNow));
}

void Node::DestroyNow() {
    // A hook run by `TearDown` may ask for the destruction again, and two queued requests may name
    // the same node; only the first one acts.
    if (dying || !handle().isAlive()) return;
    TearDown();
    // A node without a parent, such as a scene's root, is torn down but not buried, since no list
    // of children owns it.
    if (parent_) FrameLoop::Bury(Detach());
}

// Everything is disabled, then told, and only then do the references empty: an `OnDestroy` can still reach its
// neighbours.
void Node::TearDown() {
    // Must come before `Refresh`: `Reactivate` counts a dying node as inactive, and that is what
    // switches off everything below.
    dying = true;
    Refresh();
    // An earlier hook may have destroyed a later component or moved its node out of this tree, so
    // both are checked again at each turn.
    for (const Ref<Component>& component : GetAllInChildren<Component>(Inactive::Include))
        if (component && component->node().IsWithin(*this)) component->TellDestroyed();

    Walk(Inactive::Include, [](Node& node) {
        for (const auto& component : node.components) component->Abandon();
        node.Retire();
        return true;
    });
}

void Node::KeepAcrossScenes() {
    Scene& lasting = World::lastingScene();
    MoveUnder(IsWithin(scene().shelf()) ? lasting.shelf() : lasting.root(), Keep::WorldPose);
}

Scene& Node::scene() const {
    if (parent_) return parent_->scene();
    if (!owningScene) throw EmptyRefError(typeid(Scene*));
    return *owningScene;
}

std::string Node::path() const {
    return parent_ && parent_->parent_ ? parent_->path() + '/' + name : name;
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    MoveUnder(parent ? *parent : scene().root(), keep);
}

void Node::MoveUnder(Node& parent, Keep keep) {
    if (&parent == parent_ || dying || !handle().isAlive()) return;
    // Checked before `Detach`, because a node put below itself would be cut off from its scene and
    // own itself in a circle.
    if (parent.IsWithin(*this)) throw std::invalid_argument(path() + " cannot become its own descendant");

    // The world pose depends on the ancestors, so it is read while the old parent is still in
    // place.
    const Vec3 oldPosition = position(), oldRotation = rotation(), oldScale = scale();
    parent.Adopt(Detach());
    if (keep == Keep::WorldPose) {
        const Vec3 above = parent.scale();
        // A world scale of 6 under a parent of scale 2 becomes a local 3. On an axis where the
        // parent's scale is 0 no local scale can restore the old one, so the present local scale
        // stays.
        SetLocalScale(glm::mix(oldScale / above, localScale_, glm::equal(above, Vec3(0))));
        SetRotation(oldRotation);
        SetPosition(oldPosition);
    }
    for (const Ref<Component>& component : GetAll<Component>())
        Guarded([&] { component->OnParentChanged(keep == Keep::WorldPose); });
    Refresh();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    child->Moved();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    // Needs a parent. `parent_` is cleared but the active state stays as it was, so moving between
    // two active parents does not disable and enable the components.
    return Extract(std::exchange(parent_, nullptr)->children_, *this);
}

std::vector<Ref<Node>> Node::children() const {
    std::vector<Ref<Node>> all;
    for (const auto& each : children_) all.emplace_back(*each);
    return all;
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& each : children_) {
        if (each->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return *each;
        // Siblings may share a name, so a failed branch does not end the search: with two children
        // named "Arm", "Arm/Hand" is found even if only the second has a "Hand".
        if (const Ref<Node> found = each->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& other) const {
    return this == &other || (parent_ && parent_->IsWithin(other));
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto self = Extract(siblings, *this);
    // The node is already out of the list, so `childCount()` is the last valid place: with three
    // siblings, index 5 is clamped to 2 and the node goes behind the two that remain.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

void Node::SetActive(bool on) {
    active = on;
    Refresh();
}

void Node::Refresh() {
    std::vector<Ref<Component>> concerned;
    // The whole subtree gets its new state before any component is synced, so a hook does not meet
    // a half-updated tree.
    Reactivate(concerned);
    for (const Ref<Component>& component : concerned)
        if (component) component->Sync();
}

void Node::Reactivate(std::vector<Ref<Component>>& concerned) {
    // A topmost node is active only if a scene owns it, which keeps a tree that hangs nowhere
    // dormant.
    const bool now = active && !dying && (parent_ ? parent_->activeInHierarchy : owningScene != nullptr);
    // Descendants depend on their ancestors only through this flag, so if it stays the same there
    // is nothing to do below.
    if (now == std::exchange(activeInHierarchy, now)) return;
    Collect(concerned);
    for (const auto& each : children_) each->Reactivate(concerned);
}

Component& Node::Add(ComponentFactory factory) {
    Component& component = Attach(factory);
    component.Tell(&Component::OnAttached);
    component.Sync();
    return component;
}

Component& Node::Attach(ComponentFactory factory) {
    Component& component = *components.emplace_back(factory());
    component.node_ = this;
    // Kept so that `NodeBuilder::CopyTree` can make a component of the same type without knowing
    // it.
    component.makeAnother = factory;
    return component;
}

void Node::Discard(Component& component) {
    component.Abandon();
    FrameLoop::Bury(Extract(components, component));
}

}
