#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/localization/lang_button.h"

namespace Zelk::Localization {

/// The drawer of language toggles. Shut, it lies at its parent's origin; it opens by its own width or height.
class SlidingPanel : public Engine::Component {
public:
    bool default_hidden = true;
    /// An arrow that turns over as it opens.
    Ref<Engine::RectTransform> Rotator;
    /// By default the first below its node.
    Ref<Engine::ScrollView> scroller;
    /// Set y = 1 to slide up or y = -1 to slide down.
    Vec2 slide_direction{0};
    float sliderDeuration = 0.5f;

    virtual void Init();
    /// Opens or shuts it, from wherever it is.
    void ShowMenu();

    Vec2 GetSlidingTarget(bool show, const Engine::RectTransform& transform) const;
    /// From 0 for the first toggle to 1 for the last.
    float GetScrollPos(int active_item) const;
    void ScrollToActive(float pos);
    void OnStopMove() { isMoving = false; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnDisable() override;

    void ScrollToCurrentLanguage();
    float arrowAngle() const { return sliderShown ? 180 : 0; }
    Vec3 restingPosition() const { return {GetSlidingTarget(sliderShown, *Slider), 0}; }

    bool sliderShown = false;
    bool isMoving = false;
    Ref<Engine::RectTransform> Slider;
    std::vector<Ref<LangToggle>> children;
};

}
