/*
 * Flies the glowworms and decides which of them the player controls. One glowworm at a time
 * follows the finger, while stopped ones drift around their resting places with their colliders
 * off, so that they light nothing. Each bush that becomes lit passes control to another glowworm.
 * To end a scene, OpenBushes sends glowworms to the given bushes by themselves, and the Lighted
 * events are counted until the stored callback can run.
 */
#include "minigames/group_a/glowworms/glowworms.h"

#include "audio/audio_controller.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "minigames/group_a/glowworms/bush_controller.h"
#include "minigames/group_a/glowworms/managers.h"

namespace Project::Scripts::MiniGame6::Controllers {

namespace {

/// Nearer than this in the plane, a glowworm keeps the way it faces.
constexpr float turningDistance = 0.26f;
constexpr float lightingFactor = 1.8f;
/// A freshly activated glowworm waits this long for a finger that was down before to lift.
constexpr float holdOffSeconds = 1;
// A glowworm farther than this from a bush is not found, and NearestToBush can then return null.
constexpr float nearestBound = 99;

Vec3 FingerInWorld() {
    const Ref<Engine::Camera> camera = Engine::Camera::main();
    return camera ? Vec3(camera->ScreenToWorld(Engine::Input::pointerPosition()), 0) : Vec3(0);
}

}

void BugFlying::Describe(Engine::Fields& field) {
    field("defaultPosition", defaultPosition);
    field("bugLight", bugLight);
    field("speed", speed);
    field("offset", offset);
    field("skeletonAnimation", skeletonAnimation);
    field("helperItem", helperItem);
}

void BugFlying::OnCreate() {
    _collider = node().Get<Engine::Collider>();
    // The intensity found at creation counts as the resting one; a light of 1 brightens to 1.8.
    if (bugLight) _lightIntensity = bugLight->intensity;
    _lightingIntensity = _lightIntensity * lightingFactor;
    UpdateTimerDelay();
}

void BugFlying::OnEnable() {
    Listen(BushController::Lighting, &BugFlying::BushLightingHandler);
    if (helperItem) Listen(helperItem, &Orbek::HelperItem::ActiveChanged, &BugFlying::HelperItemActiveChangedHandler);
}

void BugFlying::UpdateTimerDelay() {
    _timerDelay = Random::Range(1.f, 3.f);
}

void BugFlying::OnUpdate() {
    const float dt = Time::delta();
    // A flight to a bush takes precedence over the finger and over the stop state until
    // SetControlStop ends it.
    if (_moveToTarget) {
        _targetPosition = _target + offset;
    } else {
        bool holdOff = false;
        // Both flags come from the same comparison. With frames of 0.25 s, the fourth brings the
        // timer to 1.0 and still holds off; the fifth brings 1.25 and counts as released.
        const auto countOneSecond = [&] {
            _btnTimer += dt;
            _btnReleased = _btnTimer > holdOffSeconds;
            holdOff = _btnTimer <= holdOffSeconds;
        };
        // Once released, the glowworm stays so until SetControlStop resets it, and nothing more is
        // counted.
        if (_btnReleased) {
        } else if (_controlStop) {
            _btnReleased = false;
            countOneSecond();
        } else {
            // Lifting the finger ends the wait at once; without that, the second has to run out.
            _btnReleased = Engine::Input::pointerWentUp();
            if (!_btnReleased) countOneSecond();
        }

        if (_controlStop || holdOff || !Engine::Input::pointerIsDown()) {
            // Without a resting place the glowworm drifts from wherever it is now.
            _targetPosition =
                (defaultPosition ? defaultPosition->position() : node().position()) + _defaultPositionOffset;
            SetAnimationState(AnimationState::Idle);
        } else {
            _targetPosition = FingerInWorld() + offset;
            SetAnimationState(AnimationState::Fly);
        }
    }
    _targetPosition.z = BugZPos;
    // Covers a share of the remaining way each frame, so the flight slows as it nears the target.
    // The cap stops a long frame from overshooting: speed 4 with 0.5 s gives 2, which becomes 1
    // and lands exactly.
    node().SetPosition(glm::mix(node().position(), _targetPosition, std::min(1.f, speed * dt)));
}

void BugFlying::OnFixedStep() {
    const Vec2 way = Vec2(_targetPosition) - Vec2(node().position());
    if (glm::length(way) > turningDistance && skeletonAnimation) {
        // The figure's own size stays; only the way it faces changes.
        const Ref<Node> figure = skeletonAnimation->node();
        const Vec3 scale = figure->localScale();
        // Taking the absolute value first makes the result independent of the current side: a
        // width of 0.5 or -0.5 becomes -0.5 when the target lies to the left.
        figure->SetLocalScale(Vec3(way.x > 0 ? std::abs(scale.x) : -std::abs(scale.x), scale.y, scale.z));
    }

    if (!_changeRandomXPos) return;
    _timer += Time::fixedStep;
    if (_timer < _timerDelay) return;
    _timer = 0;
    // A new delay of 1 to 3 s is drawn each time, so the glowworms do not change places in step.
    UpdateTimerDelay();
    _defaultPositionOffset = {Random::Range(-_defaultOffset.x, _defaultOffset.x),
                              Random::Range(-_defaultOffset.y, _defaultOffset.y), 0};
}

void BugFlying::SetControlStop(bool value) {
    // Both stopping and releasing end a flight to a bush and start the wait for the finger afresh,
    // so a finger still down from before does not pull the new glowworm at once.
    _moveToTarget = false;
    _controlStop = value;
    if (_collider) _collider->SetEnabled(!value);
    _btnReleased = false;
    _btnTimer = 0;
    SetAnimationState(AnimationState::Idle);
}

void BugFlying::SetTarget(Vec3 position) {
    _target = position;
    _moveToTarget = true;
    // OpenBushes stops the glowworms first, which turns their colliders off. Without this the
    // arriving glowworm would not set off the bush's trigger.
    if (_collider) _collider->SetEnabled(true);
    SetAnimationState(AnimationState::Fly);
}

void BugFlying::SetAnimationState(AnimationState state) {
    // OnUpdate asks for a state every frame; without this check the animation would start over
    // each time.
    if (_currentAnimation == state) return;
    _currentAnimation = state;
    if (skeletonAnimation)
        skeletonAnimation->state().SetAnimation(0, state == AnimationState::Idle ? "Idle1" : "Idle2", true);
}

void BugFlying::BushLightingHandler(const Ref<BushController>&, bool active) {
    // The bush is not looked at: a glowworm brightens or dims for whichever one raised the event.
    // The old tween has to go first, as both change the same intensity.
    _lightingTween.Kill();
    if (bugLight)
        _lightingTween = Tween::To(bugLight, &Engine::Light::intensity, active ? _lightingIntensity : _lightIntensity,
                                   LightingScalingDuration);
}

void GlowwormsController::OnEnable() {
    Listen(BushController::Lighted, &GlowwormsController::BushLightedHandler);
    Listen(Managers::MiniGame6Manager::GameEnd, &GlowwormsController::GameEndHandler);
}

void GlowwormsController::OnStart() {
    const auto wings = [] { AudioController::PlaySound("wings", Zelk::StreamGroup::FX, 0.5f, true); };
    Tween::Sequence().AppendCallback(this, wings).AppendInterval(0.3f).AppendCallback(this, wings);
    SetGlowwormsControlStop(true);
    ActiveNextGlowworm(false);
    // Has to follow ActiveNextGlowworm, whose SetControlStop call resets the waiting state.
    if (_currentGlowworm) _currentGlowworm->SetBtnReleased();
}

void GlowwormsController::SetGlowwormsControlStop(bool value) {
    for (const Ref<BugFlying>& glowworm : glowworms)
        if (glowworm) glowworm->SetControlStop(value);
}

void GlowwormsController::ActiveNextGlowworm(bool exceptCurrent) {
    if (_currentGlowworm) _currentGlowworm->SetControlStop(true);

    Ref<BugFlying> chosen;
    // A lone glowworm is chosen even when the current one is to be avoided, since there is no
    // other.
    if (glowworms.size() == 1) {
        chosen = glowworms.front();
    } else if (!glowworms.empty()) {
        for (int rejected = 0;; ++rejected) {
            // After ten draws in a row of the current glowworm it simply keeps its turn, so the
            // loop always ends, even if the list holds nothing else.
            if (rejected == 10) {
                chosen = _currentGlowworm;
                break;
            }
            const Ref<BugFlying>& drawn = Random::Pick(glowworms);
            if (!exceptCurrent || drawn != _currentGlowworm) {
                chosen = drawn;
                break;
            }
        }
    }
    // Reached with an empty list or when the entry chosen is null.
    if (!chosen) throw std::runtime_error("GlowwormsController.ActiveNextGlowworm:55;");
    _currentGlowworm = chosen;
    _currentGlowworm->SetControlStop(false);
}

void GlowwormsController::BushLightedHandler(const Ref<BushController>&) {
    if (_endingMicroScene) {
        // While a scene is ending, control does not move on after each bush. With three bushes the
        // count goes 2, 1, 0, and only the third runs the callback.
        if (--_bushesToOpen > 0) return;
        _endingMicroScene = false;
        // The field is emptied before the call, so a new callback stored during it is not
        // overwritten.
        if (const Action callback = std::exchange(_afterOpenCallback, {})) callback();
        SetGlowwormsControlStop(true);
    }
    ActiveNextGlowworm(true);
}

void GlowwormsController::GameEndHandler() {
    if (_currentGlowworm) _currentGlowworm->SetControlStop(true);
}

void GlowwormsController::OpenBushes(const std::vector<Ref<BushController>>& bushes, Action callback) {
    // With no bushes no Lighted event would ever come, so the callback has to run right here.
    if (bushes.empty()) {
        if (callback) callback();
        return;
    }
    _afterOpenCallback = std::move(callback);
    // The mode, count and callback are set before any glowworm leaves, so the first lit bush
    // already finds them.
    _endingMicroScene = true;
    _bushesToOpen = static_cast<int>(bushes.size());
    SetGlowwormsControlStop(true);
    std::vector<Ref<BugFlying>> sent;
    for (const Ref<BushController>& bush : bushes) {
        // Bushes choose in list order, and a glowworm already sent is left out, so none gets two
        // targets.
        const Ref<BugFlying> nearest = NearestToBush(bush->node().position(), sent);
        if (!nearest) continue;
        sent.push_back(nearest);
        nearest->SetTarget(bush->node().position());
    }
}

Ref<BugFlying> GlowwormsController::NearestToBush(Vec3 position, const std::vector<Ref<BugFlying>>& exclude) const {
    Ref<BugFlying> nearest;
    float bound = nearestBound;
    for (const Ref<BugFlying>& glowworm : glowworms) {
        if (!glowworm || std::ranges::find(exclude, glowworm) != exclude.end()) continue;
        const float distance = glm::distance(glowworm->node().position(), position);
        // Equal distances go to the later glowworm in the list, and one exactly at the bound still
        // counts.
        if (distance <= bound) {
            bound = distance;
            nearest = glowworm;
        }
    }
    return nearest;
}

}
