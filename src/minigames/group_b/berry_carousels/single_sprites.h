#pragma once

// An earlier way of building a berry: one picture a part, swapped by a short swipe of that picture alone.

#include "engine/graphics/sprite_renderer.h"
#include "minigames/group_b/berry_carousels/swipe_manager.h"

namespace Pelkor::MiniGame8 {

/// One part of a berry, which keeps its picture once completed.
class SpriteController final : public Engine::Component {
public:
    static inline Engine::Event<TypeGlobalPosition, TypeLocalPosition, bool> OnNextSprite;

    TypeGlobalPosition globalPosition = TypeGlobalPosition::None;
    TypeLocalPosition localPosition = TypeLocalPosition::None;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    bool isCompleted = false;

    void ChangeSprite(const Asset<Engine::Sprite>& sprite);
    void ChechComplete() { isCompleted = true; }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnTouchDown(const Engine::Gesture&) {}
};

/// Drags one part sideways within reach of its place, and tells which way a swipe went.
class SwipeController final : public Engine::Component, public Engine::PressHandler {
public:
    static inline TypeGlobalPosition typeGlobal = TypeGlobalPosition::None;
    static inline TypeLocalPosition typeLocal = TypeLocalPosition::None;
    /// The part's positions, and whether the swipe went right.
    static inline Engine::Event<TypeGlobalPosition, TypeLocalPosition, bool> OnNextSprite;

    static constexpr float reach = 3;

    Ref<SpriteController> spriteController;
    Vec2 startPosSwipe{0};
    float offset = 0;
    bool isSwipe = false;
    bool onSwipe = true;

    /// Smaller the further the part is from its place.
    float CheckScale() const;

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnPressed(const Engine::Touch& touch) override;
    void OnReleased(const Engine::Touch&) override { isSwipe = false; }
    void OnSwipeEnd(const Engine::Gesture& gesture);
};

}
