#pragma once

#include "engine/input/gestures.h"
#include "engine/prelude.h"

/// A floor tile: a touch sends Pimlo there.
class PlaneScript final : public Engine::Component {
public:
    /// A handler of `OnClick`, given the tile's world position.
    using Click = Engine::Delegate<Vec3>;

    static inline Engine::Event<Vec3> OnClick;

private:
    void OnCreate() override { c_transform = &node(); }
    void OnEnable() override;

    void OnTouchStart(const Engine::Gesture& gesture);
    void OnTouchUp(const Engine::Gesture& gesture);

    bool focus = false;
    Ref<Node> c_transform;
};
