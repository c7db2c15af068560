#pragma once

#include "engine/animator/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/runtime/agent_object.h"
#include "framework/views/ordered_views_manager.h"

namespace Zelk {

/// The modal message box. It opens empty, and each setter brings out one part of it:
///
///     WarningPanel::Show("Sure?", false)->OnAccept({this, &Album::Erase}).OnCancel(nullptr);
///
/// Several can be open; the agent is the newest, or the one that has been uncovered again. Without its template a
/// placeholder stands in, on which the setters do nothing.
class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView, public Engine::PointerClickReceiver {
public:
    static constexpr const char* templatePath = "WarningPanel";

    /// Only a panel below the fade can be an ordered view.
    static Ref<WarningPanel> Show(bool layer_above_fade, bool isOrderedView = true);
    static Ref<WarningPanel> Show(const std::string& message, bool layer_above_fade, bool isOrderedView = true);
    /// Keeps a literal from being taken for a `bool`.
    static Ref<WarningPanel> Show(const char* message, bool layer_above_fade, bool isOrderedView = true) {
        return Show(std::string(message), layer_above_fade, isOrderedView);
    }

    static Ref<WarningPanel> ShowNoConnection(bool layer_above_fade = true, bool isOrderedView = true);
    /// Answers the current panel, unchanged, if there is one.
    static Ref<WarningPanel> ShowWarningTryLater(bool layer_above_fade = true, bool isOrderedView = true);
    static Ref<WarningPanel> ShowPleaseWait(bool layer_above_fade = true, bool externalLink = true);
    /// Asks for the newer version in the store; on Android its accept button opens the store and stays.
    static Ref<WarningPanel> ShowUpdateApplication();

    /// Closes the current panel, if any.
    static void Hide();
    static bool IsShown() { return bool(agent); }

    WarningPanel& SetTitle(const std::string& text);
    WarningPanel& SetMessage(const std::string& text);
    /// An empty label hides the toggle.
    WarningPanel& SetToggle(const std::string& toggle_message, Engine::Delegate<bool> on_toggle = nullptr,
                            bool def_value = true);
    /// A tap on the picture counts as accepting.
    WarningPanel& SetImage(Asset<Engine::Sprite> sprite, bool isBlinking = false);
    WarningPanel& OnAccept(Action on_accept, bool close_on_accept = true);
    WarningPanel& OnCancel(Action on_cancel, bool cloase_on_cancel = true);
    /// For a tap anywhere but on a control.
    WarningPanel& OnFadeClick(Action on_fade_click, bool close_on_click);
    WarningPanel& SetEndlessProgress(bool with_rotation = true);
    /// Closes it after so many real seconds of being seen; -10 or less means never.
    WarningPanel& HideMessage(float delay);

    void HideMessage();
    void HideProgressIndicator();
    /// From 0 to 1.
    void SetProgress(float percent);
    /// Nothing on a placeholder.
    std::optional<bool> TryGetToggleValue() const;

    void OnVisibilityChanged(bool visible) override;
    void Describe(Engine::Fields& field) override;

private:
    void OnUpdate() override;
    void OnPointerClick(const Engine::PointerEvent&) override { click_on_fade(); }

    Action closing();
    void PressAccept() { accept_button->onClick(); }
    void Trigger(const std::string& name);
    void StopEndlessProgress();
    Routine EndlessIndicatorAction(Ref<Engine::Image> fillImage);

    Ref<Engine::Animator> animator;
    Ref<Engine::RectTransform> panel;
    Ref<Engine::Text> tigle_text;
    Ref<Engine::Text> warning_text;
    Ref<Engine::Toggle> toggle;
    Ref<Engine::Text> toggle_text;
    Ref<Engine::Image> image;
    Ref<Engine::Image> process_indicator;
    Ref<Engine::Button> accept_button;
    Ref<Engine::Button> cancel_button;

    Engine::Event<> click_on_fade;
    bool isPlaceholder = false;
    bool endless_process_enabled = false;
    /// Empty while it is not to close by itself.
    std::optional<float> close_delay;
    bool disposed = false;
};

}
