/*
 * Adds up step time while not paused, turns it into a share of `secondsCount`, and draws that
 * share as a fill and an arrow angle. Half time, the early warning and the end each have a virtual
 * hook: the base hooks raise the shared events, and the shaking dial adds its tweens after them.
 * `ResetAll` clears the flags that hold the first two hooks to one call per run.
 */
#include "toolkit/timers_hints/analog_timer.h"

namespace Orbek {

namespace {
constexpr float fullTurn = 360;
constexpr float arrowShakeSeconds = 0.8f;
}

void AnalogTimer::StartTimer() {
    ResetAll();
    // `ResetAll` leaves the pause alone, so a start has to lift it here.
    _pause = false;
}

void AnalogTimer::ResetAll() {
    _time = _progress = 0;
    _halfTimeOutCalled = _beforeTimeOutCalled = false;
    ShowProgress();
    background->color = backgroundColor;
    fillBackground->color = fillBackgroundColor;
    arrow->color = arrowColor;
}

void AnalogTimer::OnFixedStep() {
    if (_pause) return;
    _time += Time::delta();
    // The cap keeps a late step from turning the arrow past its full round. With 10 seconds to
    // run, 2.5 give 0.25, and 10.02 still give 1.
    _progress = std::min(_time / secondsCount, 1.f);
    ShowProgress();

    // A step calls one of these two hooks at most. If both fall due together, half time goes first
    // and the warning waits for the next step.
    if (!_halfTimeOutCalled && _progress >= 0.5f) {
        _halfTimeOutCalled = true;
        OnHalfTimeOut();
    } else if (!_beforeTimeOutCalled && _progress >= beforeTimeOutPercent) {
        _beforeTimeOutCalled = true;
        OnBeforeTimeOut();
    }

    if (_progress >= 1) {
        // Paused before the hook, so that a handler which starts the timer again is not undone.
        _pause = true;
        OnTimeOut();
    }
}

void AnalogTimer::ShowProgress() {
    fillBackground->fillAmount = _progress;
    arrowHolder->SetLocalRotation({0, 0, -fullTurn * _progress});
}

void AnalogTimer::Describe(Engine::Fields& field) {
    field("secondsCount", secondsCount);
    field("arrowHolder", arrowHolder);
    field("background", background);
    field("fillBackground", fillBackground);
    field("arrow", arrow);
    field("beforeTimeOutPercent", beforeTimeOutPercent);
    field("backgroundColor", backgroundColor);
    field("fillBackgroundColor", fillBackgroundColor);
    field("arrowColor", arrowColor);
}

void AnalogTimerShake::StartTimer() {
    // The count is reset and released only when the shake completes; until then the timer keeps
    // the state it had.
    ArrowShake().OnComplete(this, [this] { AnalogTimer::StartTimer(); });
}

void AnalogTimerShake::BackToStart(Action callback) {
    Tween::LocalRotate(arrowHolder, {0, 0, fullTurn}, backToStartDuration, Engine::RotateMode::Beyond360);
    // The jump to white wipes out what an earlier tint left, and the background then fades to its
    // own colour.
    background->color = Color::white;
    SetColor(backgroundColor, backToStartDuration);

    Tween::DelayedCall(backToStartDuration, Clock::Real, this, [this, callback] {
        // The sweep aims at 360 degrees, so the angle is set to a plain zero before the callback
        // runs.
        arrowHolder->SetLocalRotation(Vec3(0));
        callback();
    });
}

Tween AnalogTimerShake::ArrowShake() {
    return Tween::ShakeScale(arrowHolder, arrowShakeSeconds, {.strength = Vec3(0.4f), .vibrato = 6});
}

void AnalogTimerShake::OnHalfTimeOut() {
    AnalogTimer::OnHalfTimeOut();
    Play(half, background);
}

void AnalogTimerShake::OnBeforeTimeOut() {
    AnalogTimer::OnBeforeTimeOut();
    Play(beforeEnd, background);
}

void AnalogTimerShake::OnTimeOut() {
    AnalogTimer::OnTimeOut();
    ArrowShake();
    Play(end, fillBackground);
}

void AnalogTimerShake::Play(const Effect& effect, const Ref<Engine::Image>& tinted) {
    // The shake moves the whole node, while the tint touches only the image handed in.
    if (effect.shakes) ShakeEffect(effect.duration);
    if (effect.tints) Tween::Tint(tinted, effect.color, effect.duration);
}

void AnalogTimerShake::Describe(Engine::Fields& field) {
    AnalogTimer::Describe(field);
    field("backToStartDuration", backToStartDuration);

    field("halfEffectDuration", half.duration);
    field("useHalfShake", half.shakes);
    field("useHalfColor", half.tints);
    field("halfColor", half.color);

    field("beforeEndEffectDuration", beforeEnd.duration);
    field("useBeforeEndShake", beforeEnd.shakes);
    field("useBeforeEndColor", beforeEnd.tints);
    field("beforeEndColor", beforeEnd.color);

    field("endEffectDuration", end.duration);
    field("useEndShake", end.shakes);
    field("useEndColor", end.tints);
    field("endColor", end.color);
}

}
