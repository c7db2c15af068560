/*
 * Holds a coroutine until the network may be used, and shows a dialog meanwhile. WaitAllowLoading
 * polls a shared WaitAllowInternet, whose MoveNext reads the reachability and opens or closes a
 * warning panel. The panel's handlers write the static isUseWiFiOnly, which the next poll reads,
 * so an answer from the player can end the wait. NoInternetPlug works apart from this, on a timer
 * of its own.
 */
#include "framework/views/network_prompts.h"

#include "framework/localization/languages.h"
#include "framework/runtime/delayed_call_handler.h"
#include "framework/settings/zelk_settings.h"
#include "framework/views/warning_panel.h"

namespace Zelk {

using Engine::Reachability;

namespace {

constexpr float plugRefreshSeconds = 1;

const char* InLanguage(const char* english, const char* russian) {
    return Languages::GetLanguage() == Language::Russian ? russian : english;
}

Ref<WarningPanel> AskAboutWiFi() {
    const auto panel = WarningPanel::Show(
        InLanguage("Recommended to use WiFi only", "Рекомендуется использовать только сеть WiFi"), true);
    // A panel that yields no toggle value counts as Wi-Fi only, so the wait goes on.
    const auto accept = [panel] { WaitAllowInternet::isUseWiFiOnly = panel->TryGetToggleValue().value_or(true); };
    return panel->SetToggle(InLanguage("Using WiFi only", "Использовать WiFi сеть"))
        .OnAccept({panel, accept})
        .OnCancel([] { WaitAllowInternet::isUseWiFiOnly = false; });
}

}

WaitAllowInternet::WaitAllowInternet(Predicate IsStillWaitReachable, Predicate isDisplayDialog)
    : IsStillWaitReachable(std::move(IsStillWaitReachable)), isDisplayDialog(std::move(isDisplayDialog)) {}

bool WaitAllowInternet::MoveNext() {
    const Reachability now = Engine::Device::reachability();
    // On mobile data with isUseWiFiOnly false this is true at once, and no question is asked.
    const bool usable = now == Reachability::LocalAreaNetwork || (now == Reachability::CarrierData && !isUseWiFiOnly);
    // Without a predicate, only a usable network ends the wait.
    if (usable || (IsStillWaitReachable && !IsStillWaitReachable())) {
        CloseDialog();
        return false;
    }

    // The stored value starts empty, so the first step counts as a change. Offline, step one opens
    // nothing and step two opens the waiting panel. A later switch to restricted mobile data
    // closes that panel, and the step after it asks about Wi-Fi.
    const bool changed = std::exchange(currentReachability_, now) != now;
    if (changed || (isDisplayDialog && !isDisplayDialog()))
        CloseDialog();
    else if (!dialogVisible_)
        OpenDialog();
    return true;
}

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
    return InLanguage("Waiting for network connection", "Ожидание сетевого подключения");
}

void WaitAllowInternet::OpenDialog() {
    if (currentReachability_ == Reachability::CarrierData)
        panel = AskAboutWiFi();
    else
        panel = WarningPanel::Show(LangTextWaitNetworcConnection(), true)->SetEndlessProgress();
    dialogVisible_ = true;
}

void WaitAllowInternet::CloseDialog() {
    if (panel) panel->HideMessage();
    panel = nullptr;
    dialogVisible_ = false;
}

Engine::Wait NetworkReachabilityHandler::WaitAllowLoading() {
    return WaitAllowLoading(nullptr, nullptr);
}

Engine::Wait NetworkReachabilityHandler::WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable,
                                                          WaitAllowInternet::Predicate isDisplayDialog) {
    // The state is shared so that it outlives this call and every poll works on the same object.
    const auto wait = std::make_shared<WaitAllowInternet>(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
    return Until([wait] { return !wait->MoveNext(); });
}

namespace Utility {

void NoInternetPlug::Describe(Engine::Fields& field) {
    field("plug", plug);
    field("forAssetBundlesOnly", forAssetBundlesOnly);
}

void NoInternetPlug::OnEnable() {
    if (forAssetBundlesOnly && !ZelkSettings::AllowedAssetBundles()) return;
    // Sets the plug at once instead of leaving it wrong until the first repeat.
    Refresh();
    action = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, plugRefreshSeconds);
}

void NoInternetPlug::Refresh() {
    if (plug) plug->SetActive(!Engine::Device::isOnline());
}

}

}
