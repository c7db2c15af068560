#pragma once

#include "engine/graphics/renderer.h"
#include "engine/skeleton/skeleton.h"

namespace Engine {

class SkeletonPart;

/// A cut-out figure in the world. Disabled, it freezes and stays in sight.
///
///     figure->state().SetAnimation(0, "Happy", false)->OnComplete.Add(this, &Hero::Rest);
class SkeletonAnimation final : public Renderer, public Skeleton {
public:
    SkeletonAnimation() : Skeleton(*this, 1) {}

    Color color;
    bool visible = true;

    void Draw(DrawList& list) const override { DrawFor(nullptr, list); }
    bool IsSeenBy(const Camera& camera) const override;
    void Describe(Fields& field) override;

private:
    friend class SkeletonPart;

    void OnAttached() override { Begin(); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Draws the slots that fall to that part, or those that fall to none.
    void DrawFor(const SkeletonPart* part, DrawList& list) const;

    std::vector<Ref<SkeletonPart>> parts;
};

/// Draws a run of a figure's slots at a sorting order of its own, so that other things can come between: a hand in
/// front of what it holds. Where runs overlap, a slot falls to the one that begins nearest to it.
class SkeletonPart final : public Renderer {
public:
    /// By default the one on this node or above it.
    Ref<SkeletonAnimation> skeleton;

    void Draw(DrawList& list) const override;
    bool IsSeenBy(const Camera& camera) const override { return skeleton && skeleton->IsSeenBy(camera); }
    void Describe(Fields& field) override;

private:
    friend class SkeletonAnimation;

    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Slot names; by default the backmost and the frontmost.
    std::string from;
    std::string to;
    int first = 0;
    int last = std::numeric_limits<int>::max();
};

}
