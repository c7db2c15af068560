#pragma once

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"

namespace Project::Shared::ProgressBar {

/// A bar that fills smoothly up to its target, and drops to it at once.
class IndicatorPanelWithEffect : public Engine::Component {
public:
    Ref<Engine::Slider> slider;
    /// For a subclass to play and stop.
    Ref<Engine::ParticleSystem> particles;
    /// In the slider's units a second.
    float fillSpeed = 1.3f;

    /// Empties it at once.
    void Restore();
    void IncrementProgress(float value = 1) { _targetValue += value; }
    void SetPogress(float value) { _targetValue = value; }
    void SetMaxValue(float value);
    virtual void Visible(bool visible) = 0;

    void Describe(Engine::Fields& field) override;

protected:
    void OnUpdate() override;

private:
    float _targetValue = 0;
};

}
