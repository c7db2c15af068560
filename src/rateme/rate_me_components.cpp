/*
 * Runs the rating panel: its background fade, the row of stars, and the rate and close buttons. A
 * press on a star goes out through the static OnStarClicked, which the stars use to light up to
 * that place and the rate button uses to unlock itself. Listeners are added in OnEnable and
 * removed in OnDisable, so the two have to stay in step.
 */
#include "rateme/rate_me_components.h"

#include "engine/scene/fields.h"
#include "framework/scenes/scene_loader_base.h"
#include "rateme/rate_me_module.h"

namespace RateMePlugin {

void PanelScript::Describe(Engine::Fields& field) {
    field("animate", animate);
    field("order", order);
}

void PanelScript::OnEnable() {
    ShowBackground();
    Zelk::OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
    Zelk::OrderedViewsManager::RemoveView(this);
}

void PanelScript::OnUpdate() {
    // The exact comparison works because SetAlpha clamps to target_alpha itself. Without an image
    // it returns the target at once, which ends the fade.
    if (animate && SetAlpha(Time::realDelta()) == target_alpha) animate = false;
}

void PanelScript::ShowBackground() {
    // The negative step moves away from the target: were the target 0.5, an alpha of 0.3 would go
    // to 0 and one of 0.8 to 1. The fade then runs from there.
    if (img) SetAlpha(-img->color.a);
    animate = true;
}

float PanelScript::SetAlpha(float step) {
    if (!img) return target_alpha;
    float alpha = img->color.a;
    // A step of 0 or more closes in on the target from either side and stops on it; a negative one
    // backs away, as far as 0 or 1.
    if (step >= 0)
        alpha = alpha < target_alpha ? std::min(alpha + step, target_alpha) : std::max(alpha - step, target_alpha);
    else
        alpha = alpha < target_alpha ? std::max(alpha + step, 0.f) : std::min(alpha - step, 1.f);
    img->color.a = alpha;
    return alpha;
}

void PanelScript::ActivatePanel(bool visible) {
    // Hides by scale alone, so the node stays enabled and the panel keeps its place among the
    // ordered views.
    node().SetLocalScale(visible ? 1.f : 0.f);
}

void StarScript::Describe(Engine::Fields& field) {
    field("positive", positive);
}

void StarScript::OnEnable() {
    SetActive(false);
    OnStarClicked.Add(this, &StarScript::CheckIfActive);
}

void StarScript::OnDisable() {
    OnStarClicked.Remove(this, &StarScript::CheckIfActive);
}

void StarScript::OnPointerDown(const Engine::PointerEvent&) {
    OnStarClicked(positive, node().position().x);
}

void StarScript::CheckIfActive(bool, float x) {
    // Goes by position, not by the flag: with stars at x 1, 2 and 3, a press on the second lights
    // the first two and dims the third.
    SetActive(node().position().x <= x);
}

void StarScript::SetActive(bool active) {
    if (starImage) starImage->color.a = active ? 1.f : PanelScript::target_alpha;
}

void RateButtonScript::Describe(Engine::Fields& field) {
    field("ignoreStars", ignoreStars);
    field("animator", animator);
}

void RateButtonScript::OnEnable() {
    if (ignoreStars) return;
    // Locked until a star is pressed; a button that ignores the stars has returned above and stays
    // as it was.
    if (btn) btn->interactable = false;
    StarScript::OnStarClicked.Add(this, &RateButtonScript::OnStarClicked);
    if (animator) animator->SetEnabled(false);
}

void RateButtonScript::OnDisable() {
    if (!ignoreStars) StarScript::OnStarClicked.Remove(this, &RateButtonScript::OnStarClicked);
}

void RateButtonScript::OnStarClicked(bool, float) {
    if (btn) btn->interactable = true;
    if (animator) animator->SetEnabled(true);
}

void RateButtonScript::OnPointerClick(const Engine::PointerEvent&) {
    // No star is needed to press this button, so it records a positive rating itself, before the
    // handler runs.
    if (ignoreStars) RateMeModule::SetPositive(true);
    if ((!btn || btn->interactable) && OnRateClicked) OnRateClicked();
}

void CloseButton::OnPointerClick(const Engine::PointerEvent&) {
    // A handler, when set, replaces the scene switch altogether.
    if (OnClose)
        OnClose();
    else
        Zelk::SceneManagement::SceneLoaderBase::SwitchToScene(Zelk::SceneManagement::SceneLoaderBase::first_scene(),
                                                              -1);
}

void TextScript::OnEnable() {
    // Fetched at each enabling, so the text is renewed whenever the panel comes back.
    if (rateMeText) rateMeText->text = RateMeModule::GetLocalisedText();
}

}
