/*
 * Moves the walker to the right and decides what he does with an object that reaches his hand.
 * CheckObj puts the object's record to the wishes, CheckEating gathers their answers, and the last
 * answer starts either Eat or CastOut. The berry itself is destroyed or thrown later, when the
 * animation's event comes back through PersonageAnimation::HandleEvent. Stop points that he
 * crosses raise OnReSpawnBg, which sends a background round.
 */
#include "minigames/group_b/walking_berries/personage.h"

#include "engine/core/time.h"
#include "minigames/group_b/walking_berries/mini_game2_controller.h"
#include "minigames/group_b/walking_berries/wanted_list.h"

namespace Pelkor::MiniGame2 {

namespace {

constexpr int bodyTrack = 0;
// Eating and throwing have a track of their own, so the walk on the body track goes on and he
// doesn't stop for them.
constexpr int handsTrack = 1;
/// How far behind him, and how fast, a thrown object goes.
constexpr float throwDistance = 5;
constexpr float throwSeconds = 0.5f;
/// It tumbles as it goes, in degrees.
constexpr float throwSpin = 240;

}

void PersonageAnimation::OnCompleteAnimation(Engine::TrackEntry& entry) {
    // The end of either one sends him back to Move; the end of another animation, such as Walk, is
    // ignored.
    for (const AnimationNames ending : {AnimationNames::Eat, AnimationNames::CastOut}) {
        const auto found = std::ranges::find(animations, ending, &AnimationsList::name);
        if (found != animations.end() && found->animation == entry.name() && personageController) {
            personageController->Move();
            return;
        }
    }
}

void PersonageAnimation::HandleEvent(Engine::TrackEntry&, const std::string& event) {
    if (!personageController) return;
    if (event == eventEat)
        personageController->EatBerry();
    else if (event == eventThrow)
        personageController->ThrowBerry();
}

void PersonageAnimation::Describe(Engine::Fields& field) {
    NamedAnimations::Describe(field);
    field("eventEat", eventEat);
    field("eventThrow", eventThrow);
}

void PersonageController::OnEnable() {
    Listen(MiniGame2Controller::OnMove, &PersonageController::Move);
    Listen(ObjectController::OnChangeSceneObject, &PersonageController::SetBerry);
    Listen(HandPointController::OnHandFulled, &PersonageController::CheckObj);
}

void PersonageController::OnUpdate() {
    if (!isMoved) return;
    // The first column of the matrix is his own x axis in the world; normalizing takes out his
    // scale, so that speed stays in world units.
    const Vec3 right = glm::normalize(Vec3(node().matrix()[0]));
    node().Translate(right * speed * Time::delta());
}

void PersonageController::OnTriggerEnter(Engine::Collider& other) {
    if (other.node().tag != "StopPoint") return;
    // A second report of one crossing; once its stretch has gone round, the same point stands elsewhere.
    const float at = other.node().position().x;
    // A point reported twice at x 12 counts once; after its background has moved on by 60 it
    // stands at 72 and counts again.
    if (lastStopPoint.get() == &other.node() && at == lastStopPointX) return;
    lastStopPoint = Ref<Node>(other.node());
    lastStopPointX = at;
    OnReSpawnBg();
}

void PersonageController::Move() {
    isMoved = true;
    animator->SetAnimation(bodyTrack, AnimationNames::Walk);
}

void PersonageController::StopMove(const ShortInfoObject&) {
    isMoved = false;
    animator->SetAnimation(bodyTrack, AnimationNames::Idle);
}

void PersonageController::CheckObj(const ShortInfoObject& info) {
    const Ref<ListController> list = ListController::Instance;
    // Set before the question goes out, since the answers count it down and the one that brings it
    // to 0 decides.
    countCheckObjects = list ? static_cast<int>(list->buttons.size()) : 0;
    OnCheckObject(info, {this, &PersonageController::CheckEating});
}

void PersonageController::CheckEating(bool yes) {
    --countCheckObjects;
    // One yes is enough and later answers can't undo it: no, yes, no, no from four wishes still
    // ends in Eat.
    if (yes) isEating = true;
    if (countCheckObjects != 0) return;
    if (isEating)
        Eat();
    else
        CastOut();
    // Cleared for the next object, or one wanted berry would make him eat everything after it.
    isEating = false;
}

void PersonageController::Eat() {
    animator->SetAnimation(handsTrack, AnimationNames::Eat);
    // Queued behind Eat, so the hands go back to walking when it is over.
    animator->AddAnimation(handsTrack, AnimationNames::Walk);
}

void PersonageController::CastOut() {
    animator->SetAnimation(handsTrack, AnimationNames::CastOut);
    animator->AddAnimation(handsTrack, AnimationNames::Walk);
}

void PersonageController::SetBerry(const Ref<ObjectController>& object) {
    // The one before was counted when it arrived; left in the hand it would stay there for good.
    if (berry && berry.get() != object.get()) berry->node().Destroy();
    berry = object;
}

void PersonageController::EatBerry() {
    if (!berry) return;
    berry->node().Destroy();
    // Emptied, so a repeated eat event finds nothing to destroy.
    berry = nullptr;
}

void PersonageController::ThrowBerry() {
    if (!berry) return;
    const Ref<Node> thrown = berry->node();
    // Let go before the flight, so that an object arriving meanwhile doesn't make SetBerry destroy
    // this one in mid-air.
    berry = nullptr;
    // Out of the hand, or it would go on following him.
    thrown->SetParent(nullptr);
    // From x 12 it goes to x 7 in half a second, and is destroyed at the end.
    Tween::MoveX(thrown, thrown->position().x - throwDistance, throwSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(thrown, [thrown] { thrown->Destroy(); });
    Tween::LocalRotate(thrown, {0, 0, throwSpin}, throwSeconds, Engine::RotateMode::LocalAdd).SetEase(Ease::Linear);
}

void PersonageController::Describe(Engine::Fields& field) {
    field("speed", speed);
    field("isMoved", isMoved);
    field.Method("Move", this, &PersonageController::Move);
}

}
