/*
 * Opens and closes a panel by scaling it between 0 and 1, together with its blocker and its place
 * among the ordered views. ShowPannel decides everything: opening enters first and then grows,
 * while closing shrinks first and leaves when the tween completes. The ordered views may call back
 * and close the panel while it is still entering.
 */
#include "framework/views/dialogue_panel.h"

#include "framework/views/do_smooth_instruction.h"

namespace Zelk {

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    pannelVisible = param;
    // Covers the tween and one frame more: opened at 10 s with 0.2 s and a frame of 0.016 s, the
    // blocker answers after 10.216 s.
    timeAllowBlocker = Time::realNow() + anim_duration + Time::realDelta();
    // Without this, a closing tween still under way could run Leave after the panel was opened
    // again.
    showRoutine.Stop();

    if (!use_tween)
        NoTweenAction(param);
    else if (!param)
        TweenAnimation(false, {this, &DialoguePanel::Leave});
    else if (Enter())
        TweenAnimation(true, nullptr);
}

void DialoguePanel::CreateLink() {
    // The flag must not change while the panel is open, since DestroyLink tests it too and would
    // leave the view registered.
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::ActivateView() {
    CreateLink();
    ActivatePanelObjects(true);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
    if (!disable_on_overlap_view)
        ActivatePanelObjects(visible);
    else if (!visible)
        ShowPannel(false);
}

void DialoguePanel::Describe(Engine::Fields& field) {
    field("pannel", pannel);
    field("blocker", blocker);
    field("anim_duration", anim_duration);
    field("contains_external_links", contains_external_links);
    field("disable_on_overlap_view", disable_on_overlap_view);
    field("order_of_view", order_of_view);
    field.Method("ShowPannel", this, &DialoguePanel::ShowWithTween);
    field.Method("TogglePannel", this, &DialoguePanel::TogglePannel);
    field.Method("OpenSettingsPannel", this, &DialoguePanel::OpenSettingsPannel);
    field.Method("OnBlockerClick", this, &DialoguePanel::OnBlockerClick);
    field.Method("ActivateView", this, &DialoguePanel::ActivateView);
}

void DialoguePanel::OnEnable() {
    Listen(blocker_handler, &PointerClickHandler::click, &DialoguePanel::OnBlockerTapped);
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
    if (!handle().isAlive()) return complete();
    const auto setScale = [this](Vec3 scale) { pannel->node().SetLocalScale(scale); };
    // Starts from the present scale, so a panel reopened halfway through closing grows on from
    // there without a jump.
    DoSmoothInstruction tween(pannel->node().localScale(), Vec3(show ? 1 : 0), anim_duration, {this, setScale});
    showRoutine = StartRoutine(tween.SetUnscaleTime(true).OnComplete(std::move(complete)));
}

void DialoguePanel::NoTweenAction(bool show) {
    pannel->node().SetLocalScale(show ? 1.f : 0.f);
    if (show)
        Enter();
    else
        Leave();
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    pannel->node().SetActive(param);
    blocker->SetActive(param);
    OnVisibleChanged(param);
}

void DialoguePanel::OnBlockerTapped() {
    if (Time::realNow() > timeAllowBlocker) OnBlockerClick();
}

bool DialoguePanel::Enter() {
    CreateLink();
    // AddView can lead through OnVisibilityChanged to ShowPannel(false), which clears the flag
    // that ShowPannel had set before entering.
    if (!pannelVisible) return false;
    ActivatePanelObjects(true);
    return true;
}

void DialoguePanel::Leave() {
    DestroyLink();
    ActivatePanelObjects(false);
}

}
