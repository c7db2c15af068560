/*
 * Makes tweens and files them in groups, so that a whole group can be killed at once. The delay,
 * path and move calls use one common group, while AddToQueueT files a tween under a number of the
 * caller's choice. Groups hold handles only, and ended tweens are dropped from a group when the
 * next one is added to it.
 */
#include "toolkit/common/q_virtual.h"

#include "toolkit/common/utils.h"

namespace Orbek {

Tween QVirtual::AddToQueue(Tween tween) {
    return Add(tweenQueue, tween);
}

Tween QVirtual::AddToQueueT(int t, Tween tween) {
    return Add(tweenQueueT[t], tween);
}

void QVirtual::KillQueueT(int t) {
    // Taking the entry out of the map first lets a kill callback add to the same number again. A
    // number without a group is left alone.
    if (auto entry = tweenQueueT.extract(t)) Kill(entry.mapped());
}

void QVirtual::KillAll() {
    Kill(tweenQueue);

    // Gathered before any is killed, because a kill callback may add a new number and upset the
    // walk over the map.
    Group numbered;
    for (auto& [t, group] : tweenQueueT) std::ranges::move(std::exchange(group, {}), std::back_inserter(numbered));
    Kill(numbered);
}

void QVirtual::KillTween(Tween tween, bool complete, Action onKill) {
    // For a tween that has already ended, onKill is not called either.
    if (!tween.isActive()) return;
    if (complete) {
        // Here onKill runs as part of the completion; in the other branch the tween stops where it
        // is and onKill is called directly.
        tween.OnComplete(onKill).Complete();
    } else {
        tween.Kill();
        onKill();
    }
}

Tween QVirtual::DelayedCall(float delay, Action callback, bool ignoreTimeScale) {
    return AddToQueue(Tween::DelayedCall(delay, ignoreTimeScale ? Clock::Real : Clock::Game, std::move(callback)));
}

Tween QVirtual::DoPath(const Ref<Node>& target, std::vector<Vec3> path, float duration, Engine::PathType type,
                       int resolution) {
    return AddToQueue(Tween::Path(target, std::move(path), duration, type, resolution));
}

Tween QVirtual::DoPath(const Ref<Node>& target, const std::vector<Ref<Node>>& path, float duration,
                       Engine::PathType type, int resolution) {
    // The nodes are turned into points now, so moving them later does not bend the path.
    return DoPath(target, Utils::TransformToVectorPath(path), duration, type, resolution);
}

Tween QVirtual::DoMove(const Ref<Node>& target, Vec3 to, float duration, bool snapping) {
    if (!snapping) return AddToQueue(Tween::Move(target, to, duration));

    const auto get = [=] { return target->position(); };
    // Each step is rounded to whole units, halves to the even one: a move to 2.5 ends at 2, and
    // one to 3.5 at 4.
    const auto set = [=](Vec3 position) { target->SetPosition(glm::roundEven(position)); };
    return AddToQueue(Tween::To<Vec3>(*target, {get, set}, to, duration));
}

Tween QVirtual::DoLocalMoveX(const Ref<Node>& target, float to, float duration, bool snapping) {
    if (!snapping) return AddToQueue(Tween::LocalMoveX(target, to, duration));

    const auto get = [=] { return target->localPosition().x; };
    // The height is read anew at each step, so something else may move the node up or down
    // meanwhile.
    const auto set = [=](float x) { target->SetLocalPosition(Vec2(glm::roundEven(x), target->localPosition().y)); };
    return AddToQueue(Tween::To<float>(*target, {get, set}, to, duration));
}

// A tween added twice to a group is held once, at the end.
Tween QVirtual::Add(Group& group, Tween tween) {
    // Most games never kill a group, and there is nothing left to kill of a tween that has ended.
    std::erase_if(group, [&](const Tween& each) { return !each.isActive() || each == tween; });
    group.push_back(tween);
    return tween;
}

void QVirtual::Kill(Group& group) {
    // Emptied first: a kill callback may add to it.
    for (const Tween& tween : std::exchange(group, {})) KillTween(tween);
}

}
