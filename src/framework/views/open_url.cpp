/*
 * Opens web addresses on a tap, chosen by platform at that moment. OpenPolicyURL uses one lookup
 * in the shared settings both for the tap and for deciding at start whether to hide.
 */
#include "framework/views/open_url.h"

#include "engine/platform/device.h"
#include "framework/settings/zelk_settings.h"

namespace Zelk {

namespace {

bool IsIOS() {
    return Engine::Device::platform() == Engine::Platform::IOS;
}

}

void OpenURL::Click(const Engine::PointerEvent&) {
    // On iOS an empty override falls back to URL.
    Engine::Device::OpenUrl(IsIOS() && !overrideForIOS.empty() ? overrideForIOS : URL);
}

void OpenURL::Describe(Engine::Fields& field) {
    field("URL", URL);
    field("overrideForIOS", overrideForIOS);
}

const std::string& OpenPolicyURL::GetURL() const {
    const ZelkSettingsData& settings = ZelkSettings::settings();
    // Every platform other than iOS gets the android addresses.
    if (IsIOS()) return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
    return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::Click(const Engine::PointerEvent&) {
    Engine::Device::OpenUrl(GetURL());
}

void OpenPolicyURL::OnStart() {
    if (GetURL().empty()) node().SetActive(false);
}

}
