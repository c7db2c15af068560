/*
 * Carries out what a tutorial asks of one hand. Clips go to `skeleton`, while sorting goes to the
 * renderer found on the node or given.
 */
#include "toolkit/finger/finger.h"

#include "toolkit/finger/finger_utils.h"

namespace Zelk_Tutorials {

// The lookup runs only while the field is empty, so a renderer set beforehand is kept.
const Ref<Engine::SkeletonAnimation>& Finger::GetSelfMeshRenderer() {
    if (!_selfMeshRenderer) _selfMeshRenderer = node().Get<Engine::SkeletonAnimation>();
    return _selfMeshRenderer;
}

Node& Finger::SelfTransform() {
    if (!_selfTransform) _selfTransform = Ref<Node>(node());
    return *_selfTransform;
}

// With three layers, 0 to 2 are accepted and 3 is logged. Without the record only 0 is valid, and
// it means "Default".
void Finger::SetSortingLayer(int id) {
    static const std::vector<std::string> onlyDefault{"Default"};
    const auto record = Engine::Resources::Load<Engine::SortingLayers>("SortingLayers");
    const std::vector<std::string>& layers = record ? record->layers : onlyDefault;
    if (id < 0 || id >= std::ssize(layers))
        return Log::Error(fmt::format("Finger: there is no sorting layer number {}", id));
    SetSortingLayer(layers[static_cast<std::size_t>(id)]);
}

void Finger::Release() {
    isAvaliable_ = true;
    Hide();
}

// Enumerator names are passed on as clip names, so they must match the skeleton's. `None` as the
// second becomes an empty name, which queues nothing.
void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
    SetAnimation(Engine::EnumName(anim), anim2 == FingerAnimations::None ? "" : Engine::EnumName(anim2), loop);
}

void Finger::SetAnimation(const std::string& anim, const std::string& anim2, bool loop) {
    FingerUtils::SetSkeletonAnimation(skeleton, anim, anim2, loop);
}

void Finger::MoveTo(Vec3 target, float moveTime, Ease moveEase, Action callback) {
    Tween::Move(node(), target, moveTime).SetEase(moveEase).OnComplete(callback);
}

}
