#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/gestures.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "minigames/group_b/animation_tables/animation2_controller.h"
#include "toolkit/records/names.h"

namespace Pelkor::MiniGame1 {

/// A shadow in the picture. When its sticker is dropped on it, it gives way to the live figure among its children.
class StickerController final : public Engine::Component {
public:
    using DecrementElements = Engine::Delegate<>;

    static inline Engine::Event<> onDecrementElements;
    /// A placed sticker was touched; the story says whether to call back, which plays the figure's final idle.
    static inline Engine::Event<const Action&> OnRestartFinalIdle;

    StickersName stickersName{};

    void Check();
    void PlayFinalAnimation();

    const Ref<Engine::SkeletonAnimation>& figure() const { return _skeleton; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override { Listen(Engine::Gestures::OnTouchStart, &StickerController::OnTouchStart); }
    void OnTouchStart(const Engine::Gesture& gesture);

    Ref<Engine::ParticleSystem> _particles;
    Ref<Engine::SpriteRenderer> _sRender;
    Ref<Engine::SkeletonAnimation> _skeleton;
    Ref<Animation2Controller> _animationController;
    float _startScaleX = 1;
    float _startScaleY = 1;
};

}
