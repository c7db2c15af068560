#pragma once

#include "engine/prelude.h"

namespace Zelk {

/// The one node that outlives every scene and carries the services. It and its canvas are made on first use.
class ServiceContainer {
public:
    static Node& gameObject();
    /// The overlay canvas of the services that are seen, above every scene's own.
    static Node& canvas();

    /// Makes the node again when it is missing: never made, or destroyed.
    static void CheckContainer();
    /// Makes the canvas again when it is missing, on the node.
    static void CheckCanvas();
    static bool IsContainer(const Ref<Node>& candidate) { return candidate && candidate == container; }

    template <class T>
    static Ref<T> AddComponent() {
        return gameObject().Add<T>();
    }
    template <class T>
    static Ref<T> AddComponentUI() {
        return canvas().Add<T>();
    }

    static Ref<Node> Instantiate(const Node& original) { return original.Instantiate(gameObject()); }
    /// With `add_beginning` the copy is drawn beneath the other service views.
    static Ref<Node> InstantiateUI(const Node& original, bool add_beginning = false);

private:
    static inline Ref<Node> container;
    static inline Ref<Node> canvas_container;
};

}
