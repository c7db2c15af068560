#pragma once

#include "engine/prelude.h"

#include <map>

namespace Orbek {

/// The tweens that a game may want to stop all at once: a general group, and groups by number.
class QVirtual {
public:
    static Tween AddToQueue(Tween tween);
    static Tween AddToQueueT(int t, Tween tween);

    /// Kills one numbered group where it stands.
    static void KillQueueT(int t);
    /// Kills the general group and then the numbered ones.
    static void KillAll();
    /// With `complete` the tween jumps to its end, and `onKill` runs in place of its own completion callback.
    /// For a tween that has already ended nothing happens, and `onKill` is not called.
    static void KillTween(Tween tween, bool complete = false, Action onKill = {});

    // These start a tween in the general group.

    static Tween DelayedCall(float delay, Action callback, bool ignoreTimeScale = true);
    static Tween DoPath(const Ref<Node>& target, std::vector<Vec3> path, float duration,
                        Engine::PathType type = Engine::PathType::Linear, int resolution = 10);
    static Tween DoPath(const Ref<Node>& target, const std::vector<Ref<Node>>& path, float duration,
                        Engine::PathType type = Engine::PathType::Linear, int resolution = 10);
    /// With `snapping` it moves in whole units.
    static Tween DoMove(const Ref<Node>& target, Vec3 to, float duration, bool snapping = false);
    static Tween DoLocalMoveX(const Ref<Node>& target, float to, float duration, bool snapping = false);

private:
    /// In the order of adding, so that kill callbacks run in the same order in every run.
    using Group = std::vector<Tween>;

    static Tween Add(Group& group, Tween tween);
    static void Kill(Group& group);

    static inline Group tweenQueue;
    static inline std::map<int, Group> tweenQueueT;
};

}
