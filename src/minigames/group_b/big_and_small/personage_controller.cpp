/*
 * Walks a guest in from his spawn point, checks the things offered to him, and walks him back once
 * the pair is served. His collider is off at the start, on from his arrival, and off again with
 * the right thing. Static events tell the game's controller of each stage, and its own event sends
 * the guests away.
 */
#include "minigames/group_b/big_and_small/personage_controller.h"

#include "audio/audio_controller.h"
#include "minigames/group_b/big_and_small/mini_game4_controller.h"
#include "toolkit/characters/stride.h"

namespace Pelkor::MiniGame4 {

namespace {

constexpr float walkSeconds = 3;

}

void PersonageController::Describe(Engine::Fields& field) {
    field("personage", personage);
    field("size", size);
    field("handPoint", handPoint);
    field("handRender", handRender);
}

void PersonageController::OnCreate() {
    animator = node().GetInChildren<PersonageAnimation>();
}

void PersonageController::OnEnable() {
    Listen(MiniGame4Controller::OnPersonagesIsFull, &PersonageController::MoveOutScene);
}

void PersonageController::OnStart() {
    collider2D = node().GetInChildren<Engine::Collider>();
    if (collider2D) collider2D->SetEnabled(false);
}

void PersonageController::Face(float targetX) {
    const Vec3 scale = node().localScale();
    // The sign is dropped first, so turning left twice does not turn him right. A scale of 0.8
    // becomes -0.8 for a target on his left.
    const float magnitude = std::abs(scale.x);
    node().SetLocalScale(Vec3(targetX < node().position().x ? -magnitude : magnitude, scale.y, scale.z));
}

void PersonageController::Move(Vec3 spawn, Vec3 target) {
    // He has to stand at the spawn point before he is turned, as `Face` compares the target with
    // where he is now.
    node().SetPosition(spawn);
    spawnPosition = spawn;
    Face(target.x);
    // Units a second: from -12 to -3 this is 3. The linear ease keeps that speed constant, so one
    // pace of the steps fits the whole walk.
    const float ground = std::abs(target.x - spawn.x) / walkSeconds;
    Tween::MoveX(node(), target.x, walkSeconds)
        .SetEase(Ease::Linear)
        .OnStart(this, [this, ground] { Walking(true, ground); })
        .OnComplete(this, [this] {
            Walking(false);
            OnMovedOnScene();
            if (collider2D) collider2D->SetEnabled(true);
        });
}

void PersonageController::MoveOutScene() {
    Face(spawnPosition.x);
    const float ground = std::abs(spawnPosition.x - node().position().x) / walkSeconds;
    Tween::MoveX(node(), spawnPosition.x, walkSeconds)
        .SetEase(Ease::Linear)
        .OnStart(this,
                 [this, ground] {
                     Walking(true, ground);
                     OnMovedOutScene();
                 })
        .OnComplete(this, [this] {
            Walking(false);
            // Off before the news: the spawn that it sets off may choose him again.
            node().SetActive(false);
            OnRespawn();
        });
}

void PersonageController::CheckThing(Sizes thingSize, NamesThing name, const Receive& callback) {
    // Both the name and the size must match: the big version of the right thing is refused by the
    // small guest.
    const bool wanted = name == MiniGame4Controller::findThing && thingSize == size;
    if (wanted) {
        if (collider2D) collider2D->SetEnabled(false);
        OnFinded();
    }
    // The callback is answered either way; a null hand point means that the thing was refused.
    if (callback) callback(wanted ? handPoint : nullptr, handRender);
}

void PersonageController::Walking(bool on, float groundSpeed) {
    Footsteps(on);
    // Set before the entry is read below, so that the pace goes to the new walk and not to the
    // animation it replaces.
    animator->SetAnimation(0, on ? AnimationNames::Walk : AnimationNames::Idle);
    // A walk of three seconds whatever the guest's size: the steps keep pace with the ground, or the feet would slide.
    const auto entry = on && animator->skeleton ? animator->skeleton->state().current(0) : nullptr;
    // The small guests' walk is a run, whose feet keep their places at their own speed.
    const float footSpeed =
        entry && entry->name() == "Run" ? Orbek::Characters::runFootSpeed : Orbek::Characters::walkFootSpeed;
    // When he stops, `entry` is null and the idle animation keeps its own speed.
    if (entry) entry->timeScale = Orbek::Characters::StridePace(groundSpeed, footSpeed, node());
}

void PersonageController::Footsteps(bool on) const {
    // Start and stop build the same name from the guest, so stopping one guest's steps leaves
    // those of a different one playing.
    const std::string name = "footsteps " + Engine::EnumName(personage);
    if (on)
        AudioController::PlaySound(name, AudioController::FX, 1, true);
    else
        AudioController::StopSound(name);
}

}
