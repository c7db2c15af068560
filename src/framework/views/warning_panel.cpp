/*
 * Builds, runs and closes message boxes. Show makes a new panel and returns it for the chained
 * setters, which reveal its parts and attach actions to its buttons. Every way of closing ends in
 * the HideMessage that takes no delay, which plays the animation and destroys the node later. The
 * static agent points at the current panel; Show, HideMessage and OnVisibilityChanged move it, so
 * code working on a particular panel should hold its own Ref.
 */
#include "framework/views/warning_panel.h"

#include "framework/runtime/catched_exception.h"
#include "framework/runtime/delayed_call_handler.h"
#include "framework/views/do_smooth_instruction.h"
#include "framework/views/endless_rotation.h"
#include "framework/views/pointer_click.h"

namespace Zelk {

namespace {

constexpr float closingSeconds = 0.5f;
constexpr float neverCloseAtOrBelow = -10;
constexpr float blinkSeconds = 1;
constexpr float blinkAlpha = 0.25f;
/// How near to empty or full the endless indicator is when it turns over.
constexpr float turningMargin = 0.01f;

void Reveal(Engine::Text& label, const std::string& text) {
    label.node().SetActive(true);
    label.text = text;
}

}

Ref<WarningPanel> WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
    // Lets go of the current panel without closing it, so that a new one is made and the older one
    // can stay open beneath.
    agent = nullptr;
    CheckUIAgent(templatePath, !layer_above_fade);
    if (!agent) {
        CheckAgent();
        // Callers chain setters on the result without testing it, so a panel is returned even when
        // the template is not there.
        agent->isPlaceholder = true;
        return agent;
    }

    const Ref<WarningPanel> shown = agent;
    if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(shown);
    shown->Trigger("Show");
    return shown;
}

Ref<WarningPanel> WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView)->SetMessage(message);
}

void WarningPanel::Hide() {
    if (agent) agent->HideMessage();
}

WarningPanel& WarningPanel::SetTitle(const std::string& text) {
    if (!isPlaceholder) Reveal(*tigle_text, text);
    return *this;
}

WarningPanel& WarningPanel::SetMessage(const std::string& text) {
    if (!isPlaceholder) Reveal(*warning_text, text);
    return *this;
}

WarningPanel& WarningPanel::SetToggle(const std::string& toggle_message, Engine::Delegate<bool> on_toggle,
                                      bool def_value) {
    if (isPlaceholder) return *this;
    toggle->node().SetActive(!toggle_message.empty());
    if (toggle_message.empty()) return *this;

    toggle_text->text = toggle_message;
    // Old listeners go first and the new one is added last, so setting the toggle up again leaves
    // one listener, and it does not hear of the default value.
    toggle->onValueChanged.Clear();
    toggle->SetOnWithoutNotify(def_value);
    toggle->onValueChanged.Add(std::move(on_toggle));
    return *this;
}

WarningPanel& WarningPanel::SetImage(Asset<Engine::Sprite> sprite, bool isBlinking) {
    if (isPlaceholder) return *this;
    image->node().SetActive(true);
    image->sprite = std::move(sprite);

    // One tap must accept once, however often the picture has been set.
    const Engine::Delegate<const Engine::PointerEvent&> accept(this, &WarningPanel::PressAccept);
    auto& click = image->node().GetOrAdd<PointerClickHandler>()->click;
    click.Remove(accept);
    click.Add(accept);

    if (isBlinking) {
        // An opaque picture blinks towards 0.25, and any other towards full opacity: from 0.6 it
        // goes to 1.
        const float alpha = image->color.a;
        const auto setAlpha = [this](float value) { image->color.a = value; };
        DoSmoothInstruction blink(alpha, alpha == 1 ? blinkAlpha : 1, blinkSeconds, {this, setAlpha});
        StartRoutine(blink.SetUnscaleTime(true).SetLoop(DoSmoothInstruction::endless, true));
    }
    return *this;
}

WarningPanel& WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
    if (isPlaceholder) return *this;
    accept_button->node().SetActive(true);
    accept_button->onClick.Add(std::move(on_accept));
    // Added after the caller's action. Repeated calls may add it again, which does no harm because
    // HideMessage acts only once.
    if (close_on_accept) accept_button->onClick.Add(closing());
    return *this;
}

WarningPanel& WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
    if (isPlaceholder) return *this;
    cancel_button->node().SetActive(true);
    cancel_button->onClick.Add(std::move(on_cancel));
    if (cloase_on_cancel) {
        // Taking it out and adding it again keeps a single closing action, behind the actions
        // added so far.
        cancel_button->onClick.Remove(closing());
        cancel_button->onClick.Add(closing());
    }
    return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
    if (isPlaceholder) return *this;
    // Removed whatever close_on_click says, so a later call with false takes back the closing that
    // an earlier one asked for.
    click_on_fade.Remove(closing());
    click_on_fade.Add(std::move(on_fade_click));
    if (close_on_click) click_on_fade.Add(closing());
    return *this;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
    // A second routine would mirror the indicator twice at each turn, cancelling the effect. On a
    // placeholder there is no indicator, and the call ends here too.
    if (endless_process_enabled || !process_indicator) return *this;
    process_indicator->node().SetActive(true);
    if (with_rotation) process_indicator->node().Add<EndlessRotation>();
    StartRoutine(EndlessIndicatorAction(process_indicator));
    endless_process_enabled = true;
    return *this;
}

WarningPanel& WarningPanel::HideMessage(float delay) {
    // A delay of -10 cancels a countdown, whereas -5 closes the panel at its next update.
    if (!isPlaceholder) close_delay = delay > neverCloseAtOrBelow ? std::optional(delay) : std::nullopt;
    return *this;
}

void WarningPanel::HideMessage() {
    // Buttons, the countdown and outside callers may all ask for closing; the flag lets only the
    // first through, so the node is not scheduled for destruction twice.
    if (std::exchange(disposed, true)) return;
    // Released at once, so IsShown no longer counts this panel during its closing half second. If
    // the agent is already another panel, it stays.
    if (agent.get() == this) agent = nullptr;
    if (isPlaceholder) return DestroyNow();

    Trigger("Hide");
    const auto vanish = [this] {
        OrderedViewsManager::RemoveView(this);
        Destroy(node());
    };
    DelayedCallHandler::DelayedCall({this, vanish}, closingSeconds);
}

void WarningPanel::HideProgressIndicator() {
    if (!process_indicator) return;
    StopEndlessProgress();
    process_indicator->node().SetActive(false);
}

void WarningPanel::SetProgress(float percent) {
    Utils::Try("Warning Panel progress", [&] {
        // The endless routine writes fillAmount every frame and would overwrite the value set
        // below.
        StopEndlessProgress();
        process_indicator->node().SetActive(true);
        process_indicator->fillAmount = percent;
    });
}

std::optional<bool> WarningPanel::TryGetToggleValue() const {
    return isPlaceholder ? std::nullopt : std::optional(toggle->isOn());
}

void WarningPanel::OnVisibilityChanged(bool visible) {
    // One that is closing is shown again too, until its object goes.
    const bool wasActive = node().isActive();
    node().SetActive(visible);
    if (!visible) return;

    agent = this;
    // A node that stayed active still has its indicator routine, and going on would start a second
    // one.
    if (wasActive) return;
    Trigger("Show");
    if (endless_process_enabled) StartRoutine(EndlessIndicatorAction(process_indicator));
}

void WarningPanel::Describe(Engine::Fields& field) {
    field("animator", animator);
    field("panel", panel);
    field("tigle_text", tigle_text);
    field("warning_text", warning_text);
    field("toggle", toggle);
    field("toggle_text", toggle_text);
    field("image", image);
    field("process_indicator", process_indicator);
    field("accept_button", accept_button);
    field("cancel_button", cancel_button);
}

void WarningPanel::OnUpdate() {
    if (!close_delay) return;
    // Tested before the subtraction, so a delay of 0 lets one update pass and closes at the next.
    // Updates during the closing animation call HideMessage again, to no effect.
    if (*close_delay < 0) HideMessage();
    *close_delay -= Time::realDelta();
}

Action WarningPanel::closing() {
    // The cast picks the overload without a delay. Each call builds the action anew, and the
    // Remove calls rely on it comparing equal to the one added before.
    return {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)};
}

void WarningPanel::Trigger(const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

void WarningPanel::StopEndlessProgress() {
    // StopAllRoutines reaches beyond the indicator, so this early return matters: without endless
    // progress, a picture that SetImage made blink goes on blinking through SetProgress.
    if (!std::exchange(endless_process_enabled, false)) return;
    if (const auto rotation = process_indicator->node().Get<EndlessRotation>()) rotation->DestroyNow();
    StopAllRoutines();
}

Routine WarningPanel::EndlessIndicatorAction(Ref<Engine::Image> fillImage) {
    for (;;) {
        // A triangle wave over two seconds: the fill is 0.25 at 0.25 seconds, 1 at 1 second and
        // 0.25 again at 1.75.
        const float fill = 1 - std::abs(Engine::Repeat(Time::realNow(), 2) - 1);
        fillImage->fillAmount = fill;
        // Mirrored at each turn, it empties in the direction in which it filled.
        if (fill < turningMargin || fill > 1 - turningMargin)
            fillImage->node().SetLocalScale(Vec3(-fillImage->node().localScale().x, 1, 1));
        co_await NextFrame();
    }
}

}
