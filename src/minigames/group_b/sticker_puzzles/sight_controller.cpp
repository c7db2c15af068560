/*
 * Carries one sticker from the list to its shadow. Init puts the sticker under the pointer and
 * sets focus, touch events move it, and trigger events record in onTrigger and otherCollider
 * whether it is over the matching shadow. On release Drop reads that record and either places the
 * sticker or lets it swim back, and both ways end with the node parked off stage. Alongside, a
 * touch starts a timer that makes the right shadow pulse until the finger lifts.
 */
#include "minigames/group_b/sticker_puzzles/sight_controller.h"

#include "audio/audio_controller.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "minigames/group_b/sticker_puzzles/sticker_controller.h"
#include "minigames/group_b/sticker_puzzles/sticker_list.h"
#include "toolkit/pelkor_objects/object_controller_base.h"

namespace Pelkor::MiniGame1 {

namespace {

constexpr float dragDepth = 9;
constexpr Vec3 offStage{100, 100, 0};
constexpr int ordersPerRaise = 10;
/// Nearer than this to where it was lifted, the sticker still counts as in the list.
constexpr float listReach = 0.3f;
constexpr float swimBackSeconds = 0.5f;
constexpr float hintDelay = 6;
constexpr float hintStep = 0.2f;
constexpr float hintSmall = 0.75f;
constexpr float shadowScale = 0.8f;
constexpr int bells = 7;

}

void SightController::Describe(Engine::Fields& field) {
    field("touchCollider", touchCollider);
    field("collisionCollider", collisionCollider);
    field("sRender", sRender);
    field("scaleToTouch", scaleToTouch);
    field("confessionTag", confessionTag);
}

void SightController::OnCreate() {
    if (!Instance) Instance = this;
    // A renderer assigned in the scene takes precedence over the one on this node.
    if (!sRender) sRender = node().Get<Engine::SpriteRenderer>();
}

void SightController::OnEnable() {
    Listen(Engine::Gestures::OnTouchStart, &SightController::OnTouchStart);
    Listen(Engine::Gestures::OnTouchHeld, &SightController::OnTouchHeld);
    Listen(Engine::Gestures::OnTouchEnd, &SightController::OnTouchUp);
}

void SightController::OnStart() {
    // A way back that the last visit left unfinished must not keep every sticker in its list.
    Pelkor::BttnController::CanDrag = true;
}

void SightController::Init(const Sticker& value, const Ref<StickerBttnController>& button) {
    sticker = button;
    currentStickersName = value.stickersName;
    const Vec2 world = Engine::Camera::main()->ScreenToWorld(Engine::Input::pointerPosition());
    node().SetPosition(Vec3(world, 0));
    // The point of lifting serves twice: as the goal of the swim back and as the centre of the
    // reach that still counts as the list.
    positionForBack = node().position();
    sightPosition = world;
    sRender->sprite = value.ico;

    Sorting(true);
    // A second Init during the same drag finds focus set and does not enlarge the sticker again.
    if (!focus) {
        if (node().localScale().x <= scaleToTouch) node().SetLocalScale(node().localScale() * scaleToTouch);
        focus = true;
    }
}

// There is no check of focus here, so a touch that lifts nothing still clicks and can start the
// hint timer for the current name.
void SightController::OnTouchStart(const Engine::Gesture&) {
    AudioController::PlaySound("click");
    for (const Sticker& each : stickers) {
        if (each.stickersName != currentStickersName) continue;
        _currentHelper = each;
        _helperTween =
            Tween::DelayedCall(hintDelay, Clock::Real, this, [this, target = each.transform] { StartHint(target); });
    }
}

void SightController::OnTouchHeld(const Engine::Gesture& gesture) {
    if (!focus) return;
    node().SetPosition(gesture.WorldPoint(dragDepth));
    sightPosition = Vec2(node().position());
    // Lifted at (2, 1) and held at (2.2, 1.1), the sticker is about 0.22 away and the button gets
    // true; at (2.4, 1) it is 0.4 away and the button gets false.
    if (sticker) sticker->CheckEnable(glm::distance(Vec2(positionForBack), sightPosition) < listReach);
}

void SightController::OnTouchUp(const Engine::Gesture&) {
    // Comes before the check of focus because the timer may be running without a drag.
    StopHint();
    if (!focus) return;
    Drop();
    focus = false;
}

void SightController::Drop() {
    if (onTrigger) {
        Place();
    } else {
        StopHint();
        SwimBackOnTable(swimBackSeconds);
    }
}

// Leaves onTrigger and otherCollider as they are; OnTriggerExit is what clears them.
void SightController::Place() {
    if (otherCollider) {
        if (const auto shadow = otherCollider->node().Get<StickerController>()) shadow->Check();
        _helperTween.Kill();
        StopHint();
        // After bell 7 the index stays at 8, and further stickers are placed without a bell.
        if (_bellIndex <= bells)
            AudioController::PlaySound(fmt::format("star bell {}", _bellIndex++), AudioController::FX, 1);
    }
    Park();
    OnPointerDown(true);
}

void SightController::Park() {
    node().SetPosition(offStage);
    // sightPosition is a separate copy of the position and has to be moved along with the node.
    sightPosition = Vec2(offStage);
}

void SightController::SwimBackOnTable(float time) {
    StopHint();
    // Blocks dragging until settle has run, so that no new sticker takes over this node while it
    // is still on its way.
    Pelkor::BttnController::CanDrag = false;
    const auto setOff = [this] {
        EnableColliders(false);
        focus = false;
    };
    const auto settle = [this] {
        Sorting(false);
        if (sticker) sticker->CheckEnable(true);
        // Parked before the colliders come back on, so they wake off stage and not at the list.
        Park();
        if (!complete) EnableColliders(true);
        // Undoes the enlargement made by Init: with a scaleToTouch of 1.2, a scale of 1.2 returns
        // to 1. A sticker at 1 or below is not shrunk.
        if (node().localScale().x > 1) node().SetLocalScale(node().localScale() / scaleToTouch);
        Pelkor::BttnController::CanDrag = true;
    };
    Tween::LocalMove(node(), positionForBack, time).OnStart(this, setOff).OnComplete(this, settle);
}

// Builds one pulse of 0.4 seconds, whose last callback calls StartHint again. Each round replaces
// _sequence, so StopHint has the current one to kill.
void SightController::StartHint(const Ref<Node>& target) {
    if (!target) return;
    _sequence = Tween::Sequence()
                    .Append(Tween::Scale(target, hintSmall, hintStep))
                    .Append(Tween::Scale(target, shadowScale, hintStep).SetEase(Ease::Linear))
                    .AppendCallback(this, [this, target] { StartHint(target); })
                    .SetEase(Ease::Linear);
}

void SightController::StopHint() {
    _helperTween.Kill();
    _sequence.Kill();
    // A kill can catch the shadow in mid-pulse, so its resting scale is set again by hand.
    if (_currentHelper && _currentHelper->transform) _currentHelper->transform->SetLocalScale(shadowScale);
}

void SightController::Sorting(bool raise) {
    if (sRender) LiftSorting(*sRender, countScale, ordersPerRaise, raise);
}

void SightController::EnableColliders(bool on) {
    for (const Ref<Engine::Collider>& collider : {touchCollider, collisionCollider})
        if (collider) collider->SetEnabled(on);
}

// Without a recorded shadow, the collider must carry a StickerController with the current name.
// Once one is recorded, contact with the same tag is enough to keep onTrigger set.
void SightController::OnTriggerStay(Engine::Collider& other) {
    if (otherCollider) {
        if (other.node().tag == otherCollider->node().tag) onTrigger = true;
        return;
    }
    const auto shadow = other.node().Get<StickerController>();
    if (shadow && shadow->stickersName == currentStickersName) {
        otherCollider = other;
        onTrigger = true;
    }
}

// Does not ask which collider was left. If the sticker is still over its shadow, the next
// OnTriggerStay records it again.
void SightController::OnTriggerExit(Engine::Collider&) {
    if (!onTrigger) return;
    onTrigger = false;
    otherCollider = nullptr;
}

}
