#pragma once

#include "engine/prelude.h"

namespace Zelk {

/// The one node that outlives every scene and carries the services. It and its canvas are made on first use.
class ServiceContainer {
public:
    static Node& node();
    /// The overlay canvas of the services that are seen, above every scene's own.
    static Node& canvas();
    static bool IsContainer(const Ref<Node>& candidate) { return candidate && candidate == container; }

    template <class T>
    static Ref<T> AddComponent() {
        return node().Add<T>();
    }
    template <class T>
    static Ref<T> AddComponentUI() {
        return canvas().Add<T>();
    }

    static Ref<Node> Instantiate(const Node& original) { return original.Instantiate(node()); }
    /// With `add_beginning` the copy is drawn beneath the other service views.
    static Ref<Node> InstantiateUI(const Node& original, bool add_beginning = false);

private:
    static inline Ref<Node> container;
    static inline Ref<Node> canvas_container;
};

}
