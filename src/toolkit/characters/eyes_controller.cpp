/*
 * Steers the eye nodes towards a target and switches their bones between the animation and this
 * code. OnEnable records each eye's rest position and bone follower, and the later loops depend on
 * those lists. In CharacterEyesController the fixed step moves _eyesTarget according to the node
 * looked at, and the base class turns the pupils to it. LookAt starts this, and Restore ends it,
 * either when called or after the duration given.
 */
#include "toolkit/characters/eyes_controller.h"

namespace Orbek::Characters {

namespace {
constexpr float glideShare = 0.1f;
constexpr float glideBackSeconds = 1.1111112f;
}

void EyesController::OnEnable() {
    // Cleared first, so that enabling again does not append a second set of entries.
    _origins.clear();
    _eyeUtilityBones.clear();
    for (const Ref<Node>& eye : _eyes) {
        _origins.push_back(eye->localPosition());
        _eyeUtilityBones.push_back(eye->Get<Engine::BoneFollower>());
    }
    if (_controlEyes) SetBoneModes();
}

void EyesController::OnDisable() {
    for (std::size_t i = 0; i < _origins.size(); ++i)
        if (_eyes[i]) _eyes[i]->SetLocalPosition(_origins[i]);
}

void EyesController::DoUpdate() {
    if (!_controlEyes || !_eyesTarget) return;

    Vec2 direction = _eyesTarget->position() - node().ToWorld(_centerPoint);
    // Only longer offsets are cut to 1, so a near target moves the pupils less. At scale 1 and the
    // default radius of 0.1, a target 3 units off shifts them by 0.1, and one 0.5 off by 0.05.
    if (glm::length(direction) > 1) direction = glm::normalize(direction);

    // A negative scale would turn the offset round and make the step below negative.
    const float scale = std::abs(node().scale().y);
    for (std::size_t i = 0; i < _origins.size(); ++i) {
        const Vec2 goal = Vec2(node().ToWorld(_origins[i])) + direction * _radius * scale;
        _eyes[i]->SetPosition(Engine::MoveTowards(Vec2(_eyes[i]->position()), goal, scale * Speed * Time::delta()));
    }
}

void EyesController::SetBonesControl(bool control) {
    // The exchange yields the old value, so the modes are written only when control really changes
    // hands.
    if (std::exchange(_controlEyes, control) != control) SetBoneModes();
}

void EyesController::SetBoneModes() const {
    using enum Engine::BoneFollower::Mode;
    for (const auto& bone : _eyeUtilityBones) bone->mode = _controlEyes ? Override : Follow;
}

void EyesController::Describe(Engine::Fields& field) {
    field("_eyesTarget", _eyesTarget);
    field("_eyes", _eyes);
    field("_radius", _radius);
    field("_controlEyes", _controlEyes);
    field("_centerPoint", _centerPoint);
}

void CharacterEyesController::OnEnable() {
    EyesController::OnEnable();
    _controllSpeed = glideShare;
}

void CharacterEyesController::OnFixedStep() {
    if (!_controlEyes || !_lookTarget) return;
    const Vec3 goal = _eyesTarget->ToLocal(_lookTarget->position());
    _eyesTarget->SetLocalPosition(Engine::Lerp(_eyesTarget->localPosition(), goal, _controllSpeed));
}

float CharacterEyesController::LookAt(const Ref<Node>& target, float duration) {
    // The end of an earlier look must not cut this one short.
    pendingRestore.Kill();
    // A glide still running would pull _eyesTarget back to zero against the fixed step.
    glideBack.Kill();

    _lookTarget = target;
    SetBonesControl(true);
    if (duration != 0)
        pendingRestore = Tween::DelayedCall(duration, Clock::Real, this, &CharacterEyesController::Restore);
    return _controllSpeed + duration;
}

float CharacterEyesController::Restore() {
    // With control off the fixed step returns early, which leaves _eyesTarget to the glide below.
    SetBonesControl(false);
    _lookTarget = nullptr;
    glideBack.Kill();
    glideBack = Tween::LocalMove(_eyesTarget, Vec3(0), glideBackSeconds);
    return _controllSpeed;
}

}
