/*
 * Moves or orders nodes from the engine's callbacks: the drawing order is derived from height,
 * clouds step and wrap at bounds measured once at the start, and the camera swing is one endless
 * tween.
 */
#include "toolkit/effects/scenery.h"

#include "engine/graphics/camera.h"

namespace {

constexpr float heightPerOrder = 0.05f;
constexpr float cloudStepsPerScale = 40;
/// In half widths of the view.
constexpr float cloudRange = 1.2f;

}

void SortingEnemy::OnStart() {
    sRender = node().Get<Engine::SpriteRenderer>();
    Sort();
}

void SortingEnemy::OnLateUpdate() {
    if (!IsStatic) Sort();
}

void SortingEnemy::Sort() {
    // The minus puts higher nodes behind: with no offset, y = 1 gives order -20 and y = 0.5 gives
    // -10, which is drawn in front.
    if (sRender) sRender->sortingOrder = -Engine::RoundToInt((node().position().y + AnchorOffset) / heightPerOrder);
}

void SortingEnemy::Describe(Engine::Fields& field) {
    field("IsStatic", IsStatic);
    field("AnchorOffset", AnchorOffset);
}

// Size 5 and aspect 2 give bounds of 12 and -12. They are not measured again if the view changes.
void Cloud::OnStart() {
    const Ref<Engine::Camera> cam = Engine::Camera::main();
    boundr = cloudRange * cam->size * cam->aspect();
    boundl = -boundr;
}

// A scale of 2 moves the cloud 0.05 units each fixed step, along its own rotated axis.
void Cloud::OnFixedStep() {
    const Vec2 step(-node().localScale().x / cloudStepsPerScale, 0);
    node().Translate(Vec3(Engine::Rotated(step, node().angle()), 0));
    if (node().localPosition().x < boundl) node().SetLocalPosition(Vec3(boundr, node().localPosition().y, 0));
}

void MoveCamera::OnStart() {
    Tween::MoveX(node(), RightPoint->position().x, static_cast<float>(time))
        .SetEase(Ease::Linear)
        .SetLoops(Tween::endless, LoopType::Yoyo);
}

void MoveCamera::Describe(Engine::Fields& field) {
    field("LeftPoint", LeftPoint);
    field("RightPoint", RightPoint);
    field("time", time);
}
