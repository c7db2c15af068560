#pragma once

#include "engine/animator/animator.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/views/ordered_views_manager.h"

namespace RateMePlugin {

/// The dimmed background of the dialog, which fades in, and an ordered view, so that it yields to any other.
class PanelScript final : public Engine::Component, public Zelk::IOrderedView {
public:
    static constexpr float target_alpha = 0.39215687f;

    bool animate = false;
    int order = 0;

    void OnVisibilityChanged(bool visible) override { ActivatePanel(visible); }
    void Describe(Engine::Fields& field) override;

    /// Moves the alpha towards its target by at most `step`; a negative step moves it away. Answers the new alpha.
    float SetAlpha(float step);

private:
    void OnCreate() override { img = node().Get<Engine::Image>(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ShowBackground();
    void ActivatePanel(bool visible);

    Ref<Engine::Image> img;
};

/// One of the stars; choosing it lights it and those to its left.
class StarScript : public Engine::Component, public Engine::PointerPressReceiver {
public:
    static inline Engine::Event<bool, float> OnStarClicked;

    bool positive = false;

    virtual void SetActive(bool active);
    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { starImage = node().Get<Engine::Image>(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const Engine::PointerEvent&) override;
    void CheckIfActive(bool positive, float x);

    Ref<Engine::Image> starImage;
};

/// Rates, once a star has been chosen, unless it ignores stars and counts as positive.
class RateButtonScript final : public Engine::Component, public Engine::PointerClickReceiver {
public:
    static inline Engine::Event<> OnRateClicked;

    bool ignoreStars = false;
    Ref<Engine::Animator> animator;

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { btn = node().Get<Engine::Button>(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnStarClicked(bool positive, float x);
    void OnPointerClick(const Engine::PointerEvent&) override;

    Ref<Engine::Button> btn;
};

/// Closes the dialog; without a module listening, leaves for the first scene.
class CloseButton final : public Engine::Component, public Engine::PointerClickReceiver {
public:
    static inline Engine::Event<> OnClose;

private:
    void OnPointerClick(const Engine::PointerEvent&) override;
};

/// The request in the player's language.
class TextScript final : public Engine::Component {
private:
    void OnCreate() override { rateMeText = node().Get<Engine::Text>(); }
    void OnEnable() override;

    Ref<Engine::Text> rateMeText;
};

}
