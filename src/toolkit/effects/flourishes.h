#pragma once

#include "engine/graphics/camera.h"
#include "engine/prelude.h"
#include "engine/scene/scene_event.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/text.h"

/// A burst behind a text.
class ExplosiveText final : public Engine::Component {
public:
    Ref<Engine::SkeletonGraphic> explosion;
    Ref<Engine::Text> text;
    float timeScale = 1;

    /// Nothing while the burst is switched off.
    void Play();

    void Describe(Engine::Fields& field) override;
};

/// Flies an effect to a point, with an ease for each axis, and hides it there.
class FlyEffect final : public Engine::Component {
public:
    /// The one created last.
    static inline Ref<FlyEffect> Instance;

    Ref<Node> movePos;
    /// Seconds; with `isSetSpeed`, units a second.
    float moveSpeed = 0;
    bool isSetSpeed = false;
    Ease easing_X = Ease::OutQuad;
    Ease easing_Y = Ease::OutQuad;
    Ref<Engine::Camera> ui_Camera;

    // These answer the vertical move, whose end hides the effect.

    /// To `movePos`.
    Tween Move(const Ref<Node>& effect);
    /// `method` is not called.
    Tween Move(const Ref<Node>& effect, Vec3 pos, Action method = {});

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { Instance = this; }
};

namespace Orbek {

/// Lets the last frame of an animator's clip make calls that the scene binds.
class AnimationTrigger final : public Engine::Component {
public:
    Engine::SceneEvent<> animationTriggered;

    void AnimationLastFrame() { animationTriggered(); }

    void Describe(Engine::Fields& field) override;
};

}
