#pragma once

#include "audio/playing_sound.h"
#include "engine/skeleton/skeleton_animation.h"
#include "minigames/group_a/labyrinth/names.h"

/// Pimlo under the labyrinth, with the basket on his head. He walks where he is sent and shows how each berry ended.
class PimloScript final : public Engine::Component {
public:
    /// Walks to a world position, facing the way he goes.
    void Move(Vec3 target);
    void SetAnimation(NamesAnimations name, bool loop);

    Turns facing() const { return turn; }
    bool isWalking() const { return walk.isActive(); }

private:
    void OnCreate() override { Character = node().Get<Engine::SkeletonAnimation>(); }
    void OnEnable() override;
    void OnStart() override;

    void KeepPace();
    void OnAnimationComplete(Engine::TrackEntry& entry);
    void OnDisableMoving();
    void Speak(const Zelk::Audio::PlayingSound& line);

    Ref<Engine::SkeletonAnimation> Character;
    Turns turn = Turns::right;
    Tween walk;
    Vec3 walkedFrom{0};
};
