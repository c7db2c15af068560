/*
 * Runs the scripted course of the candy basket game as a chain of stages in which two caterpillars
 * pull baskets in, walk away and pull the next ones, until the end event and panel. The
 * controller's Story gives the orders; an order to move stores a target and duration, then sets an
 * animation, and the start of that animation launches the tween that moves the caterpillar.
 * Completed tweens and idle loops mark a caterpillar ready, and once both are ready PlayStory
 * schedules the next stage. The flags isPaying and isAllCheck decide whether idles look for candy
 * or report readiness.
 */
#include "audio/audio_controller.h"
#include "engine/core/names.h"
#include "engine/input/input.h"
#include "minigames/group_a/candy_basket/candy_basket.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "toolkit/records/utils.h"

using Zelk::AudioController;
using Anim = RimboScript::NamesAnimations;
using After = RimboScript::NextActionsAfterWalk;

namespace {

constexpr float cameraTime = 3;
/// The size the scene is composed for, which the back camera keeps.
constexpr float backCameraSize = 5.4f;
/// How far a caterpillar's origin moves when it turns, so that its body stays where it was.
constexpr float pivotShift = 1.75f;
/// Walking speed, units a second, at which the walk's planted feet keep their place.
constexpr float walkSpeed = 13;
/// The speed at which the pull's planted feet keep their place.
constexpr float pullStride = 6;

bool SamePlace(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-4f;
}

}

void Prob::Describe(Engine::Fields& field) {
    field("index", index);
    field("procent", procent);
}

void BallsAndSweetController::Describe(Engine::Fields& field) {
    field("countBaskets", countBaskets);
    field("rimbol", rimbol);
    field("tumbol", tumbol);
    field("basketsList", basketsList);
    field("listPointForBaskets", listPointForBaskets);
    field("popravka", popravka);
    field("backCamera", backCamera);
    field("probs", probs);
    field("panel", panel);
}

void BallsAndSweetController::OnStart() {
    // The shell's camera has fitted the composed view to the screen; a zoom must keep that fit, or a narrow screen
    // loses the ends of the last row.
    if (const auto camera = Engine::Camera::main()) screenFit = camera->size / backCameraSize;
    isGameOver = false;
    PlayStory(2);
}

void BallsAndSweetController::OnUpdate() {
#ifndef NDEBUG
    // In debug builds Space runs the next stage at once, without waiting for both caterpillars to
    // be ready or for a pending delay.
    if (Engine::Input::KeyWentDown(Engine::Key::Space)) Story();
#endif
}

void BallsAndSweetController::PlayStory(float time) {
    // Two caterpillars ready in the same frame ask twice; the second must not take a further stage.
    if (pendingStory.isActive()) return;
    pendingStory = Tween::DelayedCall(time, Clock::Game, this, &BallsAndSweetController::Story);
}

bool BallsAndSweetController::CheckReadyRimbols() const {
    return rimbol && tumbol && rimbol->isReadeToNextStageStory && tumbol->isReadeToNextStageStory;
}

void BallsAndSweetController::SetIsAllCheck(bool value) {
    isAllCheck = value;
    OnChangeIsAllCheck(value);
}

// Both lists need at least five entries in matching order, or at() throws: rimbol pulls baskets 0,
// 2 and 4, tumbol pulls 1 and 3. The turns are relative flips made in pairs, such as rimbol's at
// Stage2 and Stage4, so dropping one would leave it mirrored in the stages after.
void BallsAndSweetController::Story() {
    Log::Info("Story: {}", Engine::EnumName(stageGame));
    const auto point = [this](int i) { return listPointForBaskets.at(i)->position(); };
    const auto basket = [this](int i) { return basketsList.at(i)->Get<BasketScript>(); };
    switch (stageGame) {
    case StagesGame::Start:
        stageGame = StagesGame::Stage1;
        Story();
        break;
    case StagesGame::Stage1:
        stageGame = StagesGame::Stage2;
        rimbol->Pull(basket(0), point(0) + popravka, 2);
        tumbol->Pull(basket(1), point(1) - popravka, 2);
        break;
    case StagesGame::Stage2:
        stageGame = StagesGame::Stage3;
        rimbol->SetScale(-1);
        rimbol->Walk(rimbol->positionToStart + popravka, 2, After::None);
        break;
    case StagesGame::Stage3:
        stageGame = StagesGame::Stage4;
        // No caterpillar gets an order here, so both stay ready, and the next idle loop that
        // reports readiness asks for Stage4 without checking whether the pan has ended.
        MoveCamera(-0.75f, 0);
        break;
    case StagesGame::Stage4:
        stageGame = StagesGame::Stage5;
        rimbol->SetScale(-1);
        rimbol->Pull(basket(2), point(2) + popravka, 2);
        break;
    case StagesGame::Stage5:
        stageGame = StagesGame::Stage6;
        tumbol->SetScale(-1);
        tumbol->Walk(tumbol->positionToStart + popravka, 2, After::None);
        break;
    case StagesGame::Stage6:
        stageGame = StagesGame::Stage7;
        MoveCamera(1.45f, 0);
        break;
    case StagesGame::Stage7:
        stageGame = StagesGame::Stage8;
        tumbol->SetScale(-1);
        tumbol->Pull(basket(3), point(3) - popravka, 2);
        break;
    case StagesGame::Stage8:
        stageGame = StagesGame::Stage9;
        rimbol->SetScale(-1);
        rimbol->Walk(rimbol->positionToStart + popravka, 2, After::None);
        break;
    case StagesGame::Stage9:
        stageGame = StagesGame::Stage10;
        MoveCamera(0, 0, 6.6f);
        break;
    case StagesGame::Stage10:
        stageGame = StagesGame::Stage11;
        rimbol->SetScale(-1);
        rimbol->Pull(basket(4), point(4) + popravka, 2);
        break;
    case StagesGame::Stage11:
        stageGame = StagesGame::Stage12;
        MicroGamesController::BonusStarsCount = 0;
        isGameOver = true;
        // This is the controller's event, not the component of the same name, which listens to it.
        // The panel follows one second later on the real clock, and panelShown keeps it from being
        // opened twice.
        GameEnd();
        if (!panelShown && panel) {
            panelShown = true;
            Tween::DelayedCall(1, Clock::Real, panel, &UIPanel::Show);
        }
        break;
    default: break;
    }
}

// Sends a caterpillar after a candy outside the middle of the scene. With rimbol at rest at -6 and
// tumbol at 6, SetLimits stores -4 and 4, so rimbol answers for x below -6 and tumbol for x above
// 4; a candy between is left alone.
void BallsAndSweetController::LimitsBaskets(const Ref<Node>& candy) {
    if (!candy) return;
    const float x = candy->position().x;
    Ref<RimboScript> candidate;
    if (x < leftLimit - 2)
        candidate = rimbol;
    else if (x > rightLimit)
        candidate = tumbol;
    if (!candidate) return;

    static const std::set<std::string> busy{"grab", "grab_eat", "grab_from_koshyk", "take", "walk"};
    if (busy.contains(candidate->CurrentAnimation)) return;

    const float own = candidate->node().position().x;
    // Rimbol normally faces right and tumbol left, so a candy left of rimbol or right of tumbol
    // lies behind and needs a flip.
    const bool beyond = candidate->isRimbo() ? x < own : x > own;
    candidate->SetScale(beyond ? -1.f : 1.f);
    if (candidate->pointForJump && candidate->pointForJump->isEnabled()) {
        const Vec3 at = candidate->node().position();
        // Stops 1 unit to the right of the candy for rimbol and 1.25 to the left for tumbol: a
        // candy at -7 gives rimbol a target of -6, at its own height.
        candidate->Walk({x + (candidate->isRimbo() ? 1.f : -1.25f), at.y, at.z}, 2, After::grab);
        // Set after Walk, which clears awaited; OnUpdate watches this candy once the walk has
        // ended.
        candidate->awaited = candy;
    }
}

void BallsAndSweetController::RimbolEatCandyInBasket(const Ref<BasketScript>& basket, const Ref<Node>& candy) {
    candysEat.push_back({basket, candy});
}

void BallsAndSweetController::CheckCandys() {
    // A basket's candies go when its phase ends; a wrong one among them is no longer there to eat.
    std::erase_if(candysEat, [](const CandyEat& entry) { return !entry.candy; });
    if (candysEat.empty() || !rimbol || !tumbol) return;
    // The newest entry goes first, to the nearer caterpillar, with tumbol taking a tie. It leaves
    // the queue only when that caterpillar is idle and sent off; otherwise it waits for a later
    // completed idle.
    const CandyEat entry = candysEat.back();
    const Vec2 at = entry.candy->position();
    const float toRimbo = glm::distance(at, Vec2(rimbol->node().position()));
    const float toTumbo = glm::distance(at, Vec2(tumbol->node().position()));
    const Ref<RimboScript> eater = toRimbo < toTumbo ? rimbol : tumbol;
    if (eater->CurrentAnimation != "idle2" && eater->CurrentAnimation != "idle1") return;
    const Vec3 own = eater->node().position();
    const float x = at.x + (eater->isRimbo() ? -2.25f : 2.25f);
    eater->GrabKoshuk({x, own.y, own.z}, 1, After::grab_from_koshyk, entry.candy);
    candysEat.pop_back();
}

void BallsAndSweetController::SetLimits(int name, float value) {
    if (name == static_cast<int>(RimboScript::Names::rimbol))
        leftLimit = value + 2;
    else
        rightLimit = value - 2;
}

void BallsAndSweetController::MoveCamera(float x, float y) {
    const auto camera = Engine::Camera::main();
    Tween::Move(camera->node(), Vec3(x, y, -10), cameraTime);
    if (backCamera) {
        Tween::Move(backCamera->node(), Vec3(x, y, -10), cameraTime);
        Tween::To(backCamera, &Engine::Camera::size, backCameraSize, cameraTime);
    }
}

// The size is given for the composed view and scaled by screenFit: if the shell fitted 5.4 to 8.1,
// screenFit is 1.5 and 6.6 becomes 9.9. The back camera goes to 5.4 whatever the zoom.
void BallsAndSweetController::MoveCamera(float x, float y, float size) {
    const auto camera = Engine::Camera::main();
    Tween::To(camera, &Engine::Camera::size, size * screenFit, cameraTime);
    Tween::Move(camera->node(), Vec3(x, y, -10), cameraTime);
    if (backCamera) {
        Tween::Move(backCamera->node(), Vec3(x, y, -10), cameraTime);
        Tween::To(backCamera, &Engine::Camera::size, backCameraSize, cameraTime);
    }
}

// Sends rimbol to p and tumbol to v. Each turn must come before its Walk, because a turn shifts
// the node and Walk measures its duration from there. Facing is compared exactly, so this relies
// on an x scale of 1 or -1.
void BallsAndSweetController::BackToBasket(Vec3 p, Vec3 v) {
    const auto turnTowards = [](const Ref<RimboScript>& who, Vec3 target) {
        const float facing = who->node().localScale().x;
        const float wanted = target.x >= who->node().position().x ? 1.f : -1.f;
        if (facing != wanted) who->SetScale(-1);
    };
    turnTowards(rimbol, p + popravka);
    rimbol->Walk(p + popravka, 2, After::None);
    turnTowards(tumbol, v - popravka);
    tumbol->Walk(v - popravka, 2, After::None);
}

// The caterpillars.

void RimboScript::Describe(Engine::Fields& field) {
    field("name", name);
    field("ballsAndSweetController", ballsAndSweetController);
    field("Character", Character);
    field("pointForBasket", pointForBasket);
    field("bodyParts", bodyParts);
    field("rot", rot);
    field("pointForJump", pointForJump);
    field("rightHand", rightHand);
}

void RimboScript::OnEnable() {
    Listen(BallsAndSweetController::OnChangeIsAllCheck, &RimboScript::OnChangeIsAllCheck);
}

void RimboScript::OnStart() {
    // Without a Character no handler is added and positionToStart, the place the story later sends
    // the caterpillar back to, is not recorded.
    if (!Character) {
        Log::Info("{}: the skeletal animation is missing", node().name);
        return;
    }
    SetAnimation(Anim::idle1, -1, true);
    Character->state().OnStart.Add(this, &RimboScript::OnAnimationStart);
    Character->state().OnComplete.Add(this, &RimboScript::OnAnimationComplete);
    Character->state().OnEvent.Add(this, &RimboScript::OnAnimationEvent);
    positionToStart = node().position();
}

void RimboScript::OnChangeIsAllCheck(bool value) {
    if (pointForJump) pointForJump->SetEnabled(!value);
    if (rot) rot->SetEnabled(!value);
}

// A time of -1 means no limit; another value brings back a looping idle1 after that many game
// seconds. The pending return is killed first so that it can't cut off the newer animation.
// CurrentAnimation is set before the track because MatchStride compares the two.
void RimboScript::SetAnimation(NamesAnimations animation, float time, bool loop) {
    const bool rimbo = isRimbo();
    if (animation == Anim::grab_eat)
        AudioController::PlaySound(rimbo ? "1 husenucja" : "2 husenucja", Zelk::StreamGroup::FX, 1, false);
    else if (animation == Anim::tongue)
        AudioController::PlaySound(rimbo ? "1 husenucja obluzujetsja" : "2 husenucja obluzujetsja",
                                   Zelk::StreamGroup::FX, 1, false);
    if (tween.isActive()) tween.Kill();
    tween = {};
    CurrentAnimation = Engine::EnumName(animation);
    if (loop) NextAnimation = animation;
    if (Character) Character->state().SetAnimation(0, "OldAnim/" + CurrentAnimation, loop);
    if (time != -1)
        tween = Tween::DelayedCall(time, Clock::Game, this, [this] { SetAnimation(Anim::idle1, -1, true); });
}

void RimboScript::SetBasket() {
    if (!basket) {
        Log::Info("basket is NULL!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        return;
    }
    // The 0 reparents without counting the basket as on the scene. ChangeParent keeps the world
    // pose, so the local position is zeroed afterwards to bring the basket to the holding point.
    basket->ChangeParent(pointForBasket, 0);
    basket->node().SetLocalPosition(Vec3(0));
    if (!basket->node().isActive()) basket->node().SetActive(true);
}

// Target and duration are stored before SetAnimation, since the start of pull launches the tween
// that reads them. Despite its name, speed is the number of seconds the move takes.
void RimboScript::Pull(const Ref<BasketScript>& basket_, Vec3 target, float speed) {
    positionToMove = target;
    basket = basket_;
    speedAnimation = speed;
    isReadeToNextStageStory = false; // Ordered to move: no longer ready, even before its tween begins.
    SetAnimation(Anim::pull, -1, true);
    SetBasket();
}

// The vector is ignored and the duration is soon replaced: once take completes, PullBack is called
// with its own target and 2 seconds.
void RimboScript::TakePullBack(const Ref<BasketScript>& basket_, Vec3, float speed) {
    speedAnimation = speed;
    basket = basket_;
    SetAnimation(Anim::take, -1, false);
    if (basket) basket->SortingLayer(-1);
}

void RimboScript::PullBack(const Ref<BasketScript>& basket_, Vec3 target, float speed) {
    if (basket_) std::erase(ballsAndSweetController->basketsListOnScene, Ref<Node>(basket_->node()));
    positionToMove = target;
    basket = basket_;
    speedAnimation = speed;
    isReadeToNextStageStory = false;
    SetBasket();
    SetAnimation(Anim::pull_back, -1, true);
}

// The unnamed float is ignored: the duration comes from the distance at 13 units a second, so 26
// units take 2 seconds. A target already reached starts no tween, so no completion will come, and
// the story is asked for here, before the ready flag is cleared.
void RimboScript::Walk(Vec3 target, float, NextActionsAfterWalk nextAct) {
    awaited = nullptr;
    waitingFor = false;
    if (SamePlace(target, node().position())) {
        if (ballsAndSweetController->CheckReadyRimbols()) ballsAndSweetController->PlayStory(0);
        isReadeToNextStageStory = false;
        return;
    }
    nextAction = nextAct;
    speedAnimation = MoveDuration(node().position(), target);
    positionToMove = target;
    isReadeToNextStageStory = false;
    SetAnimation(Anim::walk, -1, true);
}

// Unlike Walk, this takes the given number of seconds however far the candy is. candyGrab must be
// set before CheckScale, which reads it to choose the facing and the offset.
void RimboScript::GrabKoshuk(Vec3 target, float speed, NextActionsAfterWalk nextAct, const Ref<Node>& candy) {
    candyGrab = candy;
    if (SamePlace(target, node().position())) {
        if (ballsAndSweetController->CheckReadyRimbols()) ballsAndSweetController->PlayStory(0);
        isReadeToNextStageStory = false;
        return;
    }
    nextAction = nextAct;
    speedAnimation = speed;
    positionToMove = target + Vec3(CheckScale(), 0, 0);
    isReadeToNextStageStory = false;
    SetAnimation(Anim::walk, -1, true);
}

// Turns towards the candy and returns a correction for the stopping point. With a candy at 4,
// CheckCandys aims rimbol at 1.75: coming from the left it keeps that, from the right it faces
// left and stops at 3.75. Tumbol is aimed at 6.25 and stops there from the right, or at 4.25 from
// the left.
float RimboScript::CheckScale() {
    if (!candyGrab) return 0;
    const bool leftOf = node().position().x < candyGrab->position().x;
    const Vec3 scale = node().localScale();
    node().SetLocalScale(Vec3(leftOf ? 1.f : -1.f, scale.y, scale.z));
    if (isRimbo()) return leftOf ? 0.f : 2.f;
    return leftOf ? -2.f : 0.f;
}

// Multiplies the current x scale, so -1 means turn round, not face left. Turning from 1 to -1
// moves the origin by 1.75 and turning back moves it by -1.75, so a pair of turns cancels out.
void RimboScript::SetScale(float value) {
    Vec3 scale = node().localScale();
    scale.x *= value;
    node().SetLocalScale(scale);
    // The shift keeps the body where it was through a turn; without a turn it would only make it jump.
    if (value < 0) node().Translate({-pivotShift * scale.x, 0, 0});
}

void RimboScript::Grab(NextActionsAfterWalk next) {
    // Goes off first, so LimitsBaskets can't send the caterpillar elsewhere in mid-grab;
    // completing grab or grab_from_koshyk turns it on again.
    if (pointForJump) pointForJump->SetEnabled(false);
    awaited = nullptr;
    waitingFor = false;
    switch (next) {
    case After::grab:
        if (rot) rot->SetEnabled(true);
        SetAnimation(Anim::grab, -1, false);
        break;
    case After::grab_from_koshyk: SetAnimation(Anim::grab_from_koshyk, -1, false); break;
    case After::Take: break;
    default: SetAnimation(Anim::idle2, -1, true); break;
    }
}

void RimboScript::GiveUpWaiting() {
    awaited = nullptr;
    waitingFor = false;
    // As after a grab; once back, its idle makes it ready if the phase is over.
    if (rot) rot->SetEnabled(false);
    if (pointForJump) pointForJump->SetEnabled(true);
    const float sx = node().localScale().x;
    // Rimbol's home facing is 1 and tumbol's is -1. The turn comes before CheckPosition, because
    // its shift changes the distance to walk back.
    if ((isRimbo() && sx == -1) || (!isRimbo() && sx == 1)) SetScale(-1);
    CheckPosition();
}

// A candy that is gone or no longer simulated ends the wait at once, as does the check. Zero
// velocity counts only after half a second, so a brief standstill at the start is not taken for
// rest, and past 4 seconds the wait ends in any case.
void RimboScript::OnUpdate() {
    if (!waitingFor) return;
    const auto candy = awaited ? awaited->Get<CandyScript>() : nullptr;
    const auto body = awaited ? awaited->Get<Engine::RigidBody>() : nullptr;
    const bool gone = !candy || candy->Ontriger || !body || !body->simulated;
    const bool resting = body && body->velocity == Vec2(0) && Time::now() - waitStarted > 0.5f;
    if (gone || resting || ballsAndSweetController->isAllCheck || Time::now() - waitStarted > 4) GiveUpWaiting();
}

// Walks back to positionNearBasket, where the last pull ended, or just idles if already there.
void RimboScript::CheckPosition() {
    if (SamePlace(node().position(), positionNearBasket)) {
        SetAnimation(Anim::idle2, -1, true);
        return;
    }
    backTween = Tween::Move(Ref<Node>(node()), positionNearBasket, MoveDuration(node().position(), positionNearBasket))
                    .SetEase(Ease::Linear)
                    .OnStart(this,
                             [this] {
                                 // Ignores animation starts on the way back. Otherwise
                                 // OnAnimationStart would answer this walk by launching twnWalk
                                 // towards the old positionToMove, and two tweens would move the
                                 // node.
                                 listensToStarts = false;
                                 isReadeToNextStageStory = false;
                                 SetAnimation(Anim::walk, -1, true);
                             })
                    .OnComplete(this, [this] {
                        listensToStarts = true;
                        SetAnimation(Anim::idle2, -1, true);
                        if (returnsortingOrder) {
                            returnsortingOrder = false;
                            RaiseOrders(-OrderRise());
                        }
                    });
}

// Up to 24 gives idle1, 25 to 50 idle2, 51 to 124 idle1 if a balloon is within 9 units, and higher
// idle2. Without a balloon the third band returns early and the current loop goes on.
void RimboScript::GetIdle() {
    const int r = Random::Range(0, 150);
    Anim chosen;
    if (r <= 24)
        chosen = Anim::idle1;
    else if (r <= 50)
        chosen = Anim::idle2;
    else if (r <= 124) {
        if (!DistanceToBalloon()) return;
        chosen = Anim::idle1;
    } else
        chosen = Anim::idle2;
    SetAnimation(CheckRepeatAnimation(chosen), -1, true);
}

// A repeat falls back to idle1, so GetIdle doesn't start idle2 twice running, while idle1 may
// follow itself.
RimboScript::NamesAnimations RimboScript::CheckRepeatAnimation(NamesAnimations animation) const {
    return Engine::EnumName(animation) == CurrentAnimation ? Anim::idle1 : animation;
}

bool RimboScript::DistanceToBalloon() const {
    const Vec2 own = node().position();
    for (const auto& balloon : ballsAndSweetController->balloonList)
        if (balloon && glm::distance(Vec2(balloon->position()), own) < 9) return true;
    return false;
}

float RimboScript::MoveDuration(Vec3 start, Vec3 end) const {
    return glm::distance(Vec2(start), Vec2(end)) / walkSpeed;
}

// Plays the animation at the rate that fits the ground speed: 6.5 units in 1 second against a
// stride of 13 gives 0.5, while a plain Walk comes out at about 1. The name check skips a track
// that is not showing CurrentAnimation.
void RimboScript::MatchStride(float stride) {
    const auto entry = Character ? Character->state().current(0) : nullptr;
    if (!entry || !entry->name().ends_with(CurrentAnimation) || speedAnimation <= 0) return;
    // A fetch takes a second however far it goes: the feet keep time with the ground rather than with the clock.
    const float speed = glm::distance(Vec2(node().position()), Vec2(positionToMove)) / speedAnimation;
    entry->timeScale = std::clamp(speed / stride, 0.05f, 2.f);
}

void RimboScript::RaiseOrders(int by) {
    for (const auto& part : bodyParts)
        if (part) part->sortingOrder += by;
}

// Whichever caterpillar becomes ready second sets off the next stage. Idle loops may call this
// again and again; PlayStory drops requests while one is pending.
void RimboScript::BecomeReady() {
    isReadeToNextStageStory = true;
    if (ballsAndSweetController->CheckReadyRimbols()) ballsAndSweetController->PlayStory(0);
}

void RimboScript::StartMoveTween(bool back) {
    auto& controller = *ballsAndSweetController;
    twnWalk = Tween::Move(Ref<Node>(node()), positionToMove, speedAnimation)
                  .SetEase(Ease::Linear)
                  .OnStart(this,
                           [this] {
                               isReadeToNextStageStory = false;
                               if (basket && !bodyParts.empty()) basket->SortingLayer(referencePart()->sortingOrder);
                               MatchStride(pullStride);
                           })
                  .OnComplete(this, [this, back, &controller] {
                      if (back) {
                          if (basket) {
                              basket->ChangeParent(basket->baskets, 0);
                              basket->node().SetLocalPosition(Vec3(0));
                              basket->SortingLayer(-1);
                          }
                          // No idle is set after hauling a basket away, so the readiness that an
                          // idle loop would report is given directly.
                          if (controller.isAllCheck) BecomeReady();
                          return;
                      }
                      positionNearBasket = positionToMove;
                      if (basket) basket->ChangeParent(basket->baskets, 1);
                      SetAnimation(Anim::idle2, -1, true);
                      if (basket) basket->SortingLayer(-1);
                      if (controller.CheckReadyRimbols()) controller.PlayStory(0);
                      // Opens play: idles now look for candy, the event enables pointForJump and
                      // rot again, and the limits are taken from the resting place just reached.
                      controller.isPaying = true;
                      controller.SetIsAllCheck(false);
                      controller.SetLimits(static_cast<int>(name), node().position().x);
                  });
}

void RimboScript::OnAnimationStart(Engine::TrackEntry& entry) {
    if (!listensToStarts) return;
    // Names come as OldAnim/walk, and the part after the slash is kept. Without a slash, find
    // gives npos and adding 1 wraps to 0, so the whole name is kept.
    const std::string animation = entry.name().substr(entry.name().find('/') + 1);
    if (animation == "pull" || animation == "pull_back") {
        StartMoveTween(animation == "pull_back");
    } else if (animation == "walk") {
        Pelkor::Utils::StopTween(twnWalk);
        twnWalk = Tween::LocalMove(Ref<Node>(node()), positionToMove, speedAnimation)
                      .SetEase(Ease::Linear)
                      .OnStart(this,
                               [this] {
                                   isReadeToNextStageStory = false;
                                   MatchStride(walkSpeed);
                                   if (nextAction == After::grab_from_koshyk) {
                                       // Raises the draw order while the caterpillar fetches from
                                       // a basket; returnsortingOrder tells CheckPosition to lower
                                       // it again at the end of the way back.
                                       RaiseOrders(OrderRise());
                                       returnsortingOrder = true;
                                   }
                               })
                      .OnComplete(this, [this] {
                          // The check overrides whatever the walk was for: the caterpillar drops
                          // its errand and reports ready.
                          if (ballsAndSweetController->isAllCheck) {
                              awaited = nullptr;
                              SetAnimation(Anim::idle1, -1, true);
                              BecomeReady();
                          } else if (nextAction != After::grab) {
                              Grab(nextAction);
                          } else if (CurrentAnimation == "walk") {
                              // Waits in its walk for the candy to touch it; one that touched it on the way is
                              // being eaten already, and its grab goes on.
                              waitingFor = true;
                              waitStarted = Time::now();
                          }
                      });
    } else if (animation == "take") {
        isReadeToNextStageStory = false;
        if (basket) basket->ChangeParent(nullptr, -1);
    }
}

void RimboScript::OnAnimationComplete(Engine::TrackEntry& entry) {
    const std::string animation = entry.name().substr(entry.name().find('/') + 1);
    auto& controller = *ballsAndSweetController;
    if (animation == "take") {
        Tween::DelayedCall(0.1f, Clock::Game, this,
                           [this] { PullBack(basket, positionToStart + ballsAndSweetController->popravka, 2); });
    } else if (animation == "grab") {
        if (rot) rot->SetEnabled(false);
        if (pointForJump) pointForJump->SetEnabled(true);
        const float sx = node().localScale().x;
        if ((isRimbo() && sx == -1) || (!isRimbo() && sx == 1)) SetScale(-1);
        CheckPosition();
    } else if (animation == "grab_from_koshyk") {
        if (pointForJump) pointForJump->SetEnabled(true);
        SetAnimation(Anim::grab_eat, -1, true);
    } else if (animation == "grab_eat") {
        SetAnimation(Anim::idle2, -1, true);
        CheckPosition();
    } else if (animation == "tongue" || animation == "idle1" || animation == "idle2" || animation == "idle3") {
        if (controller.isPaying) {
            // GetIdle must come before CheckCandys: the other way round, its new idle would
            // replace the walk that a fetch has just begun.
            GetIdle();
            controller.CheckCandys();
        } else if (controller.isAllCheck) {
            BecomeReady();
        }
    }
}

void RimboScript::OnAnimationEvent(Engine::TrackEntry&, const std::string& event) {
    if (event == "grab_from_koshyk") {
        // The candy may have gone with its basket's candies at the end of the phase.
        if (!candyGrab) return;
        // Physics is switched off first, so that the body doesn't move the candy out of the hand
        // it is attached to.
        if (const auto body = candyGrab->Get<Engine::RigidBody>()) body->simulated = false;
        candyGrab->SetParent(rightHand, Engine::Keep::WorldPose);
        candyGrab->SetLocalPosition(Vec3(0));
        if (const auto sprite = candyGrab->Get<Engine::SpriteRenderer>(); sprite && !bodyParts.empty()) {
            sprite->sortingLayer = referencePart()->sortingLayer;
            sprite->sortingOrder = referencePart()->sortingOrder - 1;
        }
    } else if (event == "grab_eat") {
        if (candyGrab) candyGrab->Destroy();
        candyGrab = nullptr;
    }
}

// Baskets and the end.

void BasketScript::Describe(Engine::Fields& field) {
    field("bscontroller", bscontroller);
    field("typeBasket", typeBasket);
    field("baskets", baskets);
    field("candys", candys);
    field("elementsList", elementsList);
    field("coll", coll);
}

// A null parent leaves the node where it is. Only 1 registers the basket as on the scene, and each
// such call adds an entry and a count without looking for a duplicate.
void BasketScript::ChangeParent(const Ref<Node>& parent, int isOnScene) {
    if (parent) node().SetParent(parent, Engine::Keep::WorldPose);
    if (isOnScene == 1 && bscontroller) {
        bscontroller->basketsListOnScene.push_back(Ref<Node>(node()));
        ++bscontroller->countBasketsCurrent;
    }
}

// Here -1 asks for the default orders. A reference order of 20 gives 20, 22, 20, 23 and 24; the
// offsets are the defaults less 7, so the elements keep their order among themselves.
void BasketScript::SortingLayer(int layer) {
    static constexpr std::array defaults{7, 9, 7, 10, 11};
    static constexpr std::array offsets{0, 2, 0, 3, 4};
    for (std::size_t i = 0; i < elementsList.size() && i < 5; ++i)
        if (elementsList[i]) elementsList[i]->sortingOrder = layer == -1 ? defaults[i] : layer + offsets[i];
}

void GameEnd::Describe(Engine::Fields& field) {
    field("_rimbo", _rimbo);
    field("_tumbo", _tumbo);
    field("_rimboScript", _rimboScript);
    field("_tumboScript", _tumboScript);
    field("_balloonsParent", _balloonsParent);
    field("_gameController", _gameController);
}

void GameEnd::OnEnable() {
    Listen(BallsAndSweetController::GameEnd, &GameEnd::OnGameEnd);
}

// Stops both caterpillars at once but hides the balloons' parent half a second later, ahead of the
// panel, which Story opens after one second. Both delays use the real clock.
void GameEnd::OnGameEnd() {
    for (const auto& figure : {_rimbo, _tumbo})
        if (figure) figure->SetEnabled(false);
    for (const auto& script : {_rimboScript, _tumboScript})
        if (script) script->SetEnabled(false);
    DisableBalloons();
    Tween::DelayedCall(0.5f, Clock::Real, this, [this] {
        if (_balloonsParent) _balloonsParent->SetActive(false);
    });
}
