/*
 * The tag of the trigger that a berry touches decides how it ends: caught in the basket or dropped
 * at the footer. Both ends set done first, so a second contact is ignored, then send an animation
 * and destroy the node. A catch also sends a praise line and reports to the labyrinth controller.
 */
#include "minigames/group_a/labyrinth/berry_script.h"

#include "audio/audio_controller.h"
#include "framework/utils/random_choice.h"
#include "minigames/group_a/labyrinth/labyrinth_controller.h"

void BerryScript::OnCreate() {
    collisionCollider = node().Get<Engine::Collider>();
    rigidbody2D = node().Get<Engine::RigidBody>();
}

void BerryScript::OnCollisionEnter(Engine::Collider&) {
    // The upper bound is exclusive, so the sounds run from 01 to 05.
    AudioController::PlaySound(fmt::format("pop strawberry-0{}", Random::Range(1, 6)), StreamGroup::FX, 1);
}

void BerryScript::OnTriggerStay(Engine::Collider& other) {
    if (done) return;
    if (other.node().tag == "Basket")
        Caught();
    else if (other.node().tag == "Footer")
        Dropped();
}

void BerryScript::Caught() {
    done = true;
    AudioController::PlaySound("score bell", StreamGroup::FX, 1);
    const PlayingSound praise = SpecialAudioController::PlayVoice(Zelk::Utils::GetRandomElement(_voices), 1, false);
    OnSetAnimation(NamesAnimations::Happy, false);
    OnPraise(praise);
    // The controller clears Instance when it is destroyed, so a berry can outlive it.
    if (LabyrinthController::Instance) LabyrinthController::Instance->Repeat(true);
    node().Destroy();
}

void BerryScript::Dropped() {
    done = true;
    AudioController::PlaySound("klybnika padaet na zemlju", StreamGroup::FX, 1);
    OnSetAnimation(NamesAnimations::Sad, false);
    node().Destroy();
}
