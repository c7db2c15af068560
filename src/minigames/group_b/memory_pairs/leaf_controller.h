#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/gestures.h"
#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Pelkor::MiniGame11 {

/// A leaf over a berry. Its animations are named after the leaf: "Hide" takes it away, and "Show" puts it back.
class LeafController final : public Engine::Component {
public:
    /// The leaves that are open and not yet matched or closed again.
    static inline int countSelected = 0;
    /// A berry has come into view: its picture, its leaf's id, and its node.
    static inline Engine::Event<const Asset<Engine::Sprite>&, int, const Ref<Node>&> OnSelectLeaf;

    /// Uncovers the berry, unless two are uncovered already.
    void Show();
    /// Covers the berry again in a moment, if the id is this leaf's.
    void Hide(int leafId);

    bool isOpen() const { return focus; }
    const Asset<Engine::Sprite>& berry() const { return spriteRenderer->sprite; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { skltn = node().Get<Engine::SkeletonAnimation>(); }
    void OnEnable() override;
    void OnStart() override;

    void OnTouchDown(const Engine::Gesture& gesture);
    void OnCompleteAnimation(Engine::TrackEntry& entry);

    int id = 0;
    /// The berry's.
    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<Engine::SkeletonAnimation> skltn;
    bool focus = false;
};

}
