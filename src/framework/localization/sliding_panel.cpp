/*
 * Slides a panel of language toggles in and out and turns an arrow along with it. `sliderShown` is
 * the state aimed at, and both the resting position and the arrow's angle are worked out from it,
 * so it has to change before either is read. `ShowMenu` flips it and starts the smooth moves from
 * wherever things stand, while `isMoving` tells the next press that there are moves to stop.
 */
#include "framework/localization/sliding_panel.h"

#include "framework/localization/localization_manager.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/views/do_smooth_instruction.h"

namespace Zelk::Localization {

void SlidingPanel::Init() {
    if (scroller)
        children = scroller->content->node().GetAllInChildren<LangToggle>();
    else
        Log::Info("Scroller is null, not language panel");
    if (Rotator) Rotator->node().SetLocalRotation(Vec3(0));
    isMoving = false;
    // Must come before `restingPosition()`, which reads it. A panel that starts open is left where
    // the scene put it.
    sliderShown = !default_hidden;
    if (default_hidden) node().SetLocalPosition(restingPosition());
}

void SlidingPanel::ShowMenu() {
    // Without this the old move would go on setting the position against the new one.
    if (isMoving) StopAllRoutines();
    sliderShown = !sliderShown;
    if (sliderShown && scroller) ScrollToCurrentLanguage();
    isMoving = true;

    const Action stop(this, &SlidingPanel::OnStopMove);
    if (Rotator) {
        Node& arrow = Rotator->node();
        DoSmoothInstruction turn(arrow.localAngle(), arrowAngle(), sliderDeuration, {&arrow, &Node::SetLocalAngle});
        StartRoutine(turn.OnComplete(stop));
    }
    const auto move = [this](Vec3 position) { node().SetLocalPosition(position); };
    DoSmoothInstruction slide(node().localPosition(), restingPosition(), sliderDeuration, {this, move});
    StartRoutine(slide.OnComplete(stop));
}

Vec2 SlidingPanel::GetSlidingTarget(bool show, const Engine::RectTransform& transform) const {
    // A panel of 300 by 80 with direction (0, 1) opens to (0, 80) and shuts to (0, 0).
    return show ? transform.size() * slide_direction : Vec2(0);
}

float SlidingPanel::GetScrollPos(int active_item) const {
    // The third of five toggles has index 2 and gives 2 / 4 = 0.5. A single toggle would divide by
    // zero, so fewer than two give 1.
    return children.size() < 2 ? 1 : float(active_item) / float(children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
    // The vertical axis is reversed: the first toggle, at 0, scrolls to 1.
    if (scroller->vertical)
        scroller->SetVerticalNormalizedPosition(1 - pos);
    else
        scroller->SetHorizontalNormalizedPosition(pos);
}

void SlidingPanel::Describe(Engine::Fields& field) {
    field("default_hidden", default_hidden);
    field("Rotator", Rotator);
    field("scroller", scroller);
    field("slide_direction", slide_direction);
    field("sliderDeuration", sliderDeuration);
    field.Method("ShowMenu", this, &SlidingPanel::ShowMenu);
}

void SlidingPanel::OnCreate() {
    // `Init` runs later, from `OnStart`, and dereferences this to place a hidden panel.
    Slider = node().Get<Engine::RectTransform>();
    if (!scroller) scroller = node().GetInChildren<Engine::ScrollView>();
}

void SlidingPanel::OnDisable() {
    // Its routines end with its node, which leaves it where they were; the next press moves on from there.
    if (!node().isActiveInHierarchy()) isMoving = false;
}

void SlidingPanel::ScrollToCurrentLanguage() {
    const auto current = std::ranges::find_if(
        children, [](const Ref<LangToggle>& each) { return each && each->lang == LocalizationManager::GetLanguage(); });
    if (current == children.end()) return;
    // An index is kept for the delayed call because an iterator would dangle if `Init` refilled
    // the list meanwhile.
    const int index = static_cast<int>(current - children.begin());
    NextFrameCall::Add({this, [this, index] { ScrollToActive(GetScrollPos(index)); }});
}

}
