#include "toolkit/finger/finger.h"

#include "toolkit/finger/finger_utils.h"

namespace Zelk_Tutorials {

void Finger::Release() {
    isAvaliable_ = true;
    Hide();
}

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
