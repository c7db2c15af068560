#pragma once

#include "toolkit/clouds_roulettes/indicator_panel_with_effect.h"

namespace Project::Scripts::MiniGame6::Controllers {

/// The bar over a bush that is being lit; it rides along with the finger.
class LightingProgressBar final : public Project::Shared::ProgressBar::IndicatorPanelWithEffect {
public:
    void ShowProgressBar(Vec3 position);
    void HideProgressBar(bool andLock);
    void LockProgressBar() { _locked = true; }
    void UnlockProgressBar() { _locked = false; }
    void Visible(bool value) override;

    bool IsVisible() const { return _visible; }
    bool IsLocked() const { return _locked; }

    void Describe(Engine::Fields& field) override;

protected:
    void OnUpdate() override;

private:
    Vec3 offset{0};
    /// The share of the way to the finger covered in a frame.
    float speed = 0.2f;
    bool _visible = true;
    bool _locked = false;
    Vec3 _targetPosition{0};
    Tween _scaleTween;
};

}
