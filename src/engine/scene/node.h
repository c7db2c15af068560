#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace Engine {

class Scene;

/// What stays as it is when a node changes its parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks at nodes that are switched off.
enum class Inactive { Skip, Include };

/// A named place in a scene's tree, carrying components. Its parent owns it; everyone else holds a `Ref`.
class Node final : public Object {
public:
    /// A new empty node under the parent, or at the top of the active scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);

    /// A deep copy of this node or template with the same local pose, under the parent or at the top of the active
    /// scene. Described fields are copied, and references that point inside the original point inside the copy.
    Ref<Node> Instantiate(const Ref<Node>& parent = nullptr) const;
    /// The same, put at a world position before its components are created.
    Ref<Node> InstantiateAt(Vec3 position, const Ref<Node>& parent = nullptr) const;

    /// Destroys it with everything below it, at the end of the frame or after a delay in game time.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Moves it to the top of the scene that no load replaces. A template stays a template.
    void KeepAcrossScenes();

    std::string name;
    std::string tag;
    std::string layer = "Default";

    // The tree

    Scene& scene() const;
    /// "Table/Branch/Leaf 1", for messages.
    std::string path() const;
    /// Empty at the top of a scene.
    Ref<Node> parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// With no parent it goes to the top of its scene.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::WorldPose);

    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so the tree may be changed while going over it.
    std::vector<Ref<Node>> children() const;
    /// The descendant at a path of names, such as "Arm/Hand".
    Ref<Node> Find(std::string_view path) const;
    /// Whether this is the other node or lies below it.
    bool IsWithin(const Node& other) const;

    int siblingIndex() const;
    /// An index out of range means the first or the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// Its own switch, whatever its ancestors' state.
    bool isActive() const { return active; }
    bool isActiveInHierarchy() const { return activeInHierarchy; }
    /// Components are created, enabled or disabled before this returns.
    void SetActive(bool on);

    // Components. `T` may be a base class or an interface.

    /// On an active node it is created and enabled before this returns.
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(&MakeComponent<T>));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    /// The first such component, or an empty `Ref`.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Searches this node and then its descendants, in the order of the tree.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Walk(inactive, [&](const Node& node) { return !(found = node.Get<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Walk(inactive, [&](const Node& node) { return node.Collect(found), true; });
        return found;
    }

    /// Searches this node and then its ancestors.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    /// Calls `call(T&)` for each enabled component here that is a `T`, logging what it throws.
    /// Answers whether there was one.
    template <class T>
    bool Send(auto call) const {
        bool heard = false;
        for (const Ref<Component>& component : GetAll<Component>()) {
            auto* receiver = dynamic_cast<T*>(component.get());
            if (!receiver || !component->isActiveAndEnabled()) continue;
            heard = true;
            const Component& culprit = *component;
            try {
                call(*receiver);
            } catch (const std::exception& exception) {
                culprit.Report(exception);
            }
        }
        return heard;
    }

    /// Visits this node and its descendants in the order of the tree, for as long as `visit(Node&)` answers true.
    /// The tree must not change meanwhile.
    bool Walk(Inactive inactive, auto&& visit) const {
        if (!visit(const_cast<Node&>(*this))) return false;
        for (const auto& each : children_)
            if ((each->active || inactive == Inactive::Include) && !each->Walk(inactive, visit)) return false;
        return true;
    }

    // The pose. Rotations are in degrees about x, y and z, applied z first, then x, then y; an "angle" is the turn
    // about z, anticlockwise. Setting from a `Vec2` leaves z as it is.

    Vec3 localPosition() const { return localPosition_; }
    Vec3 localRotation() const { return localRotation_; }
    float localAngle() const { return localRotation_.z; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, localPosition_.z)); }
    void SetLocalRotation(Vec3 degrees);
    void SetLocalAngle(float degrees) { SetLocalRotation({localRotation_.x, localRotation_.y, degrees}); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, localScale_.z)); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 position() const { return matrix()[3]; }
    Vec3 rotation() const;
    float angle() const { return rotation().z; }
    /// The product of the scales down to here.
    Vec3 scale() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, this->position().z)); }
    void SetRotation(Vec3 degrees);
    void SetAngle(float degrees);
    /// Moves it by an offset in the world.
    void Translate(Vec3 offset) { SetPosition(position() + offset); }

    /// From this node's space to the world's. A z scale of 0 counts as 1, so flat things keep their depth order.
    const Matrix& matrix() const;
    Vec3 ToWorld(Vec3 local) const { return matrix() * Vec4(local, 1); }
    /// Along an axis of scale 0 the answer is 0.
    Vec3 ToLocal(Vec3 world) const;

private:
    friend class Component;
    friend class NodeBuilder;
    friend class Scene;

    explicit Node(std::string name) : name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }

    Component& Add(ComponentFactory factory);
    /// Makes and owns a component, telling it nothing yet.
    Component& Attach(ComponentFactory factory);
    void Discard(Component& component);

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void MoveUnder(Node& parent, Keep keep);
    /// Brings `activeInHierarchy` up to date from here down, and then the components concerned.
    void Refresh();
    void Reactivate(std::vector<Ref<Component>>& concerned);
    void TearDown();
    bool isDoomed() const { return doomed || (parent_ && parent_->isDoomed()); }
    void Moved();

    Node* parent_ = nullptr;
    Scene* owningScene = nullptr; ///< Only on a scene's hidden roots.
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition_{0};
    Vec3 localRotation_{0};
    Vec3 localScale_{1};
    mutable Matrix matrix_{1};
    mutable bool matrixIsStale = true;

    bool active = true;
    bool activeInHierarchy = false;
    bool doomed = false;
    bool dying = false;
};

}
