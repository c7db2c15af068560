/*
 * Moves the riders in and out, plays their sounds and lets them eat, with their differences kept
 * in Traits tables and a few overrides. ComeOn follows the entry curve and ends in Arrived, which
 * reports the rider and opens the basket. RunAway cancels an entry still under way, closes the
 * basket and leads to MoveAway. WennaModel adds a punch to her position on arrival and on each
 * caught fruit that finds her at rest, and both her arrival and her leaving wait for it.
 */
#include "minigames/group_a/fruit_ride/riders.h"

#include "audio/audio_controller.h"
#include "minigames/group_a/fruit_ride/fruits.h"
#include "toolkit/characters/stride.h"

#include <cmath>

namespace Project::Scripts::MiniGame10::Characters {

namespace {

constexpr float halfPathAfter = 1.4f;

}

void RiderModel::Describe(Engine::Fields& field) {
    FamilyCharacterModel::Describe(field);
    field("fruitsCollector", fruitsCollector);
    field("comeOnController", comeOnController);
    field("goAwayController", goAwayController);
}

void RiderModel::OnStart() {
    comeOnController->CheckData(false);
    goAwayController->CheckData(false);
    if (traits().idleOnStart) Idle();
}

void RiderModel::OnDisable() {
    StopLoops();
}

void RiderModel::SetCollecting(bool value) {
    if (fruitsCollector) fruitsCollector->SetCollectingActive(value);
}

void RiderModel::StopLoops() {
    for (const char* loop : traits().loops) AudioController::StopSound(loop, StreamGroup::FX);
}

void RiderModel::ComeOn(Action callback, Action callbackHalf) {
    BeginEntry();
    for (const char* loop : traits().loops) AudioController::PlaySound(loop, StreamGroup::FX, 1, true);
    // The rider is put on the start of the entry curve before the skeleton is turned on, so it
    // does not show at the place where it last left.
    if (comeOnController->CheckData() && !comeOnController->iCurves->empty())
        node().SetPosition(comeOnController->iCurves->front().GetCurve().p0);
    skeletonAnimation->SetEnabled(true);

    _entering = true;
    // Fires by time alone, wherever the rider is on its curve. The handle is kept so that
    // CancelEntry can kill it.
    _halfPath = Tween::DelayedCall(halfPathAfter, Clock::Real, this, [callbackHalf] {
        if (callbackHalf) callbackHalf();
    });
    if (const char* voice = traits().entryVoice)
        _entryVoice = Tween::DelayedCall(halfPathAfter, traits().entryVoiceClock, this,
                                         [this, voice] { Speak(SpecialAudioController::PlayVoice(voice)); });
    comeOnController->MoveByCurve({this, [this, callback] {
                                       _entering = false;
                                       // OnLateUpdate changes the walk's time scale while
                                       // _entering holds, and the last value would stay, so it
                                       // goes back to 1 for the ride.
                                       if (const auto walk = animationState().current(GENERAL_TRACKINDEX))
                                           walk->timeScale = 1;
                                       Arrived(callback);
                                   }});
}

void RiderModel::OnLateUpdate() {
    // The walks keep their feet in place at the ride's pace; on the way in the path is quicker, and so are the steps.
    constexpr float ridePace = 2;
    const Vec3 here = node().position();
    const float moved = std::abs(here.x - _lastPosition.x);
    // Stored before the early return, so the distance always covers one frame. Moving 0.1 in 0.02
    // seconds gives 5 units a second, set against the ride's pace of 2.
    _lastPosition = here;
    if (!_entering || !traits().walks || Time::delta() <= 0) return;
    if (const auto walk = animationState().current(GENERAL_TRACKINDEX))
        walk->timeScale = Orbek::Characters::StridePace(moved / Time::delta(), ridePace);
}

void RiderModel::Arrived(Action callback) {
    // The callback comes first: it raises PlayerOnScene, which starts the machine, and then the
    // basket opens.
    if (callback) callback();
    SetCollecting(true);
}

void RiderModel::CancelEntry() {
    if (!_entering) return;
    _entering = false;
    // Stopping the routines keeps the end of the curve from reporting an arrival, and killing
    // _halfPath keeps a leaving rider from setting up a new mission.
    comeOnController->StopAllRoutines();
    _halfPath.Kill();
    _entryVoice.Kill();
}

void RiderModel::RunAway() {
    // A time-out may come while the rider is still on the way in; its arrival must not start collecting again.
    CancelEntry();
    CancelArrival();
    if (const char* voice = traits().leavingVoice) Speak(SpecialAudioController::PlayVoice(voice));
    SetCollecting(false);
    Leave();
    StopLoops();
}

void RiderModel::MoveAway() {
    goAwayController->MoveByCurve({this, [this] {
                                       if (fruitsCollector) fruitsCollector->ClearBasket();
                                       skeletonAnimation->SetEnabled(false);
                                   }});
}

Engine::AnimationState::Entry RiderModel::Eat(const Ref<Node>& fruit) {
    const Bone& hand = traits().rightHand ? HandRightBone() : HandLeftBone();
    TakeObject(fruit, hand, false, true);
    Engine::AnimationState::Entry entry = animationState().SetAnimation(HANDS_TRACKINDEX, EatAnimation(), false);
    // Without an entry there is no completion to hook to, and the caller gets the empty entry
    // back. The handler refers to the bone, which must outlive the animation.
    if (entry)
        entry->OnComplete.Add(this, [this, &hand](Engine::TrackEntry&) {
            DropObject(hand, true);
            EndHandsAnimation();
            AudioController::StopSound("chewing", StreamGroup::FX);
        });
    return entry;
}

Vec3 RiderModel::PredictPosition(Vec3 targetPosition, float speed) const {
    // Looks one second ahead along x at the given speed: a spot at x 4 with speed 1 gives x 5.
    return targetPosition + Vec3(speed, 0, 0);
}

const RiderModel::Traits& TavikModel::traits() const {
    static const Traits tavik{
        .loops = {"spring 1"}, .leavingVoice = "tav-4", .rightHand = true, .idleOnStart = false, .walks = true};
    return tavik;
}

void TavikModel::Describe(Engine::Fields& field) {
    RiderModel::Describe(field);
    field("jumpHeight", jumpHeight);
}

float TavikModel::HopOffset(float p, float jumpHeight) {
    if (p < 0.2f || p > 0.8f) return 0;
    if (p < 0.5f) return 0.5f * jumpHeight * p;
    if (p == 0.5f) return 0.5f * jumpHeight;
    return -0.5f * jumpHeight * p;
}

Vec3 TavikModel::PredictPosition(Vec3 targetPosition, float speed) const {
    Vec3 end = RiderModel::PredictPosition(targetPosition, speed);
    const Engine::AnimationState::Entry hop = animationState().current(GENERAL_TRACKINDEX);
    // The check keeps a zero duration out of the division. fmod turns the running time into a
    // share of one loop: 2.5 seconds into a hop of 2 gives 0.25.
    if (hop && hop->duration() > 0)
        end.y += HopOffset(std::fmod(hop->time(), hop->duration()) / hop->duration(), jumpHeight);
    return end;
}

const RiderModel::Traits& PimloModel::traits() const {
    static const Traits pimlo{.loops = {"footsteps dorra", "telega"},
                              .entryVoice = "pim-17",
                              .entryVoiceClock = Clock::Game,
                              .leavingVoice = "pim-4",
                              .rightHand = false,
                              .idleOnStart = true,
                              .walks = true};
    return pimlo;
}

const RiderModel::Traits& WennaModel::traits() const {
    static const Traits wenna{.loops = {"wings"},
                              .entryVoice = "wen-2",
                              .entryVoiceClock = Clock::Real,
                              .leavingVoice = "wen-7",
                              .rightHand = true,
                              .idleOnStart = true};
    return wenna;
}

void WennaModel::Describe(Engine::Fields& field) {
    RiderModel::Describe(field);
    field("dampingDuration", dampingDuration);
    field("dampingPower", dampingPower);
}

void WennaModel::Arrived(Action callback) {
    // Leave locks the damping, and without the unlock here the punch below would be skipped on her
    // later visits.
    _dampingLocked = false;
    if (comeOnController->iCurves && !comeOnController->iCurves->empty()) {
        const Orbek::Curve4 entry = comeOnController->iCurves->front().GetCurve();
        Damping(node().position() - Orbek::BazierCurves::GetQuadraticPosition(entry, LastCurveFrame), dampingPower,
                dampingDuration);
    }
    // The base Arrived waits out the punch, so the report and the collecting start when it is
    // over.
    _settle =
        Tween::DelayedCall(dampingDuration, Clock::Real, this, [this, callback] { RiderModel::Arrived(callback); });
}

void WennaModel::Leave() {
    // A punch and the way-out curve would both set her position, so the way out waits while a
    // punch is active. The lock then blocks new punches from fruits that land later.
    const auto moveAway = [this] {
        _dampingLocked = true;
        SetCollecting(false);
        MoveAway();
    };
    // On its end, or on its kill when the ride stops, so that she never stays behind.
    if (_dampingTween.isActive())
        _dampingTween.OnKill(this, moveAway);
    else
        moveAway();
}

// The push runs from the curve's point at LastCurveFrame towards her own position, so the side the
// fruit comes from sets the direction.
void WennaModel::FruitReceived(const Orbek::Curve4& fruitCurve) {
    Damping(node().position() - Orbek::BazierCurves::GetQuadraticPosition(fruitCurve, LastCurveFrame), dampingPower,
            dampingDuration);
}

void WennaModel::Damping(Vec3 direction, float power, float duration) {
    // One punch at a time: a fruit that lands during a punch adds nothing to it.
    if (_dampingLocked || _dampingTween.isActive()) return;
    // A zero vector cannot be normalised and would spoil the position. Otherwise only the
    // direction counts, not the length: (3, 4, 0) with power 0.5 becomes (0.3, 0.4, 0).
    if (glm::length(direction) <= 0) return;
    _dampingTween =
        Tween::PunchPosition(node(), glm::normalize(direction) * power, duration, 1, 1).SetEase(Ease::OutBack);
}

}
