#include "minigames/group_a/labyrinth/pimlo_script.h"

#include "minigames/group_a/labyrinth/berry_script.h"
#include "minigames/group_a/labyrinth/labyrinth_controller.h"
#include "minigames/group_a/labyrinth/plane_script.h"
#include "toolkit/characters/speech.h"
#include "toolkit/characters/stride.h"

using Labyrinth::NameOf;

namespace {

constexpr float walkSeconds = 0.3f;
/// Beyond these he has reached an end of the floor, and turns round to face the middle.
constexpr float leftEdge = -5;
constexpr float rightEdge = 6;

}

void PimloScript::OnEnable() {
    Listen(PlaneScript::OnClick, &PimloScript::Move);
    Listen(LabyrinthController::OnMove, &PimloScript::Move);
    Listen(BerryScript::OnSetAnimation, &PimloScript::SetAnimation);
    Listen(BerryScript::OnPraise, &PimloScript::Speak);
    Listen(LabyrinthController::DisableMoving, &PimloScript::OnDisableMoving);
}

void PimloScript::OnStart() {
    SetAnimation(NamesAnimations::Idle, true);
    Character->state().OnComplete.Add(this, &PimloScript::OnAnimationComplete);
}

void PimloScript::OnAnimationComplete(Engine::TrackEntry& entry) {
    if (entry.name() == NameOf(NamesAnimations::Happy) || entry.name() == NameOf(NamesAnimations::Sad))
        SetAnimation(NamesAnimations::Idle, true);
}

void PimloScript::SetAnimation(NamesAnimations name, bool loop) {
    Character->state().SetAnimation(0, NameOf(name), loop);
    const char* mouth = name == NamesAnimations::Happy ? "Pimlo/Mouth2"
                        : name == NamesAnimations::Sad ? "Pimlo/Mouth1"
                                                       : "Pimlo/Mouth6";
    Character->SetAttachment("Mouth1", mouth);
}

void PimloScript::Speak(const Zelk::Audio::PlayingSound& line) {
    Orbek::Characters::Speak(*Character, line);
}

void PimloScript::Move(Vec3 target) {
    Vec3 scale = node().localScale();
    const float x = node().position().x;
    if (target.x < x && turn == Turns::right) {
        scale.x = -std::abs(scale.x); // After turning round at the right end, a plain negation would face him right.
        turn = Turns::left;
    } else if (target.x > x && turn == Turns::left) {
        scale.x = std::abs(scale.x);
        turn = Turns::right;
    }
    node().SetLocalScale(scale);

    // A tap while he is on his way sends him on from where he is; the earlier move would otherwise end under the new
    // one and stand him still while he runs on.
    walk.Kill();
    SetAnimation(NamesAnimations::Walk, true);
    if (const auto entry = Character->state().current(0))
        entry->SetTime(Orbek::Characters::RunSetOff(glm::distance(node().position(), target), Character->node()));
    walkedFrom = node().position();
    walk =
        Tween::Move(node(), target, walkSeconds).OnUpdate(this, &PimloScript::KeepPace).OnComplete(this, [this, scale] {
            if (const float there = node().position().x; there < leftEdge || there > rightEdge)
                node().SetLocalScale(Vec3(-scale.x, scale.y, scale.z));
            // He has stopped, so the step he settles out of holds still: played on, it would drag his foot.
            if (const auto entry = Character->state().current(0)) entry->timeScale = 0;
            SetAnimation(NamesAnimations::Idle3, true);
        });
}

void PimloScript::KeepPace() {
    // He darts to a tile in 0.3 s, fast at first and slowing: his steps keep pace with each frame's move as the
    // figure is drawn in that frame, or his feet would skate.
    const Vec3 here = node().position();
    const float moved = glm::distance(here, walkedFrom);
    walkedFrom = here;
    if (Time::delta() <= 0) return;
    if (const auto entry = Character->state().current(0); entry && entry->name() == NameOf(NamesAnimations::Walk))
        entry->timeScale =
            Orbek::Characters::StridePace(moved / Time::delta(), Orbek::Characters::runFootSpeed, Character->node());
}

void PimloScript::OnDisableMoving() {
    SetEnabled(false);
}
