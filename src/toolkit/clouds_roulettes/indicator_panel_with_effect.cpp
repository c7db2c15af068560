/*
 * Each update moves the slider to a target set from elsewhere, rising at fillSpeed and falling in
 * a single frame.
 */
#include "toolkit/clouds_roulettes/indicator_panel_with_effect.h"

namespace Project::Shared::ProgressBar {

void IndicatorPanelWithEffect::Restore() {
    _targetValue = 0;
    slider->SetValue(0);
}

void IndicatorPanelWithEffect::SetMaxValue(float value) {
    slider->maxValue = value;
    slider->SetValue(slider->value()); // Brings it within the new limit.
}

void IndicatorPanelWithEffect::OnUpdate() {
    const float value = slider->value();
    // A step that overshoots the target is corrected on the next update, when the second branch
    // sets it exactly.
    slider->SetValue(value < _targetValue ? value + fillSpeed * Time::delta() : _targetValue);
}

void IndicatorPanelWithEffect::Describe(Engine::Fields& field) {
    field("slider", slider);
    field("particles", particles);
    field("fillSpeed", fillSpeed);
}

}
