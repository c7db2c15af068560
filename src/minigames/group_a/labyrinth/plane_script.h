#pragma once

#include "engine/input/gestures.h"
#include "engine/prelude.h"

/// A floor tile: a touch sends Pimlo there.
class PlaneScript final : public Engine::Component {
public:
    using Click = Vec3;

    static inline Engine::Event<Click> OnClick;

private:
    void OnCreate() override { c_transform = &node(); }
    void OnEnable() override;

    void OnTouchStart(const Engine::Gesture& gesture);
    void OnTouchUp(const Engine::Gesture& gesture);

    bool focus = false;
    Ref<Node> c_transform;
};
