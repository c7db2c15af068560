#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"

namespace Orbek {

/// A dial that fills while its arrow goes round once. It stands still until started, and counts in game time.
class AnalogTimer : public Engine::Component {
public:
    /// Every dial raises the same three.
    static inline Engine::Event<> HalfTimeOut;
    static inline Engine::Event<> BeforeTimeOut;
    static inline Engine::Event<> TimeOut;

    float secondsCount = 0;
    /// The share of the run, from 0 to 1, at which `BeforeTimeOut` is raised.
    float beforeTimeOutPercent = 0;

    const Ref<Engine::Image>& BackgroundImage() const { return background; }
    const Ref<Engine::Image>& FillBackgroundImage() const { return fillBackground; }
    const Ref<Engine::Image>& ArrowImage() const { return arrow; }

    /// From zero.
    virtual void StartTimer();
    /// Back to zero, running or paused as it was.
    void ResetTimer() { ResetAll(); }
    void PauseTimer() { _pause = true; }
    void ResumeTimer() { _pause = false; }

    void Describe(Engine::Fields& field) override;

protected:
    void OnFixedStep() override;

    virtual void ResetAll();
    virtual void OnHalfTimeOut() { HalfTimeOut(); }
    virtual void OnBeforeTimeOut() { BeforeTimeOut(); }
    virtual void OnTimeOut() { TimeOut(); }

    Ref<Node> arrowHolder;
    Ref<Engine::Image> background;
    Ref<Engine::Image> fillBackground;
    Ref<Engine::Image> arrow;
    Color backgroundColor;
    Color fillBackgroundColor;
    Color arrowColor;

private:
    void ShowProgress();

    float _time = 0;
    float _progress = 0;
    bool _pause = true;
    bool _halfTimeOutCalled = false;
    bool _beforeTimeOutCalled = false;
};

/// The games' dial: it shakes and changes colour as time runs out, and can be wound back.
class AnalogTimerShake final : public AnalogTimer {
public:
    float BackToStartDuration() const { return backToStartDuration; }

    /// The arrow shakes first, so the count begins 0.8 s from now.
    void StartTimer() override;
    /// Sweeps the arrow back to the top. It is only a show: the count is left as it is.
    void BackToStart(Action callback = {});

    void ShakeEffect(float duration) { Tween::ShakePosition(node(), duration); }
    void SetColor(Color color, float duration) { Tween::Tint(background, color, duration); }
    Tween ArrowShake();

    void Describe(Engine::Fields& field) override;

private:
    /// How one of the three moments is shown.
    struct Effect {
        float duration = 0;
        bool shakes = false;
        bool tints = false;
        Color color;
    };

    void OnHalfTimeOut() override;
    void OnBeforeTimeOut() override;
    void OnTimeOut() override;
    void Play(const Effect& effect, const Ref<Engine::Image>& tinted);

    float backToStartDuration = 2.2f;
    Effect half, beforeEnd, end;
};

}
