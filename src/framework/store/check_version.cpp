#include "framework/store/check_version.h"

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/platform/version.h"
#include "framework/localization/languages.h"
#include "framework/runtime/awake_static.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/store/application_info.h"
#include "framework/store/const_settings.h"
#include "framework/store/store_settings.h"
#include "framework/utils/stamps.h"
#include "framework/utils/utf8.h"
#include "framework/views/warning_panel.h"

namespace Zelk {

using Engine::Preferences;

namespace {

constexpr std::string_view versionMarker = ">Current Version<";
constexpr std::size_t excerptLength = 120;

bool IsLower(const std::string& mine, const std::string& theirs) {
    const auto a = Engine::Version::Parse(mine);
    const auto b = Engine::Version::Parse(theirs);
    return a && b && *a < *b;
}

}

Ref<WarningPanel> WarningPanel::ShowUpdateApplication() {
    const bool russian = Languages::GetLanguage() == Language::Russian;
    const auto panel = Show(russian ? "Пожалуйста, обновите игру!" : "Please update!", true);
    panel->SetTitle(russian ? "Вышло важное обновление!" : "Update is available!");
    if (Engine::Device::platform() == Engine::Platform::Android)
        panel->OnAccept([] { Engine::Device::OpenUrl(ConstSettings::GetApplicationMarketURL()); }, false);
    else
        panel->OnAccept(nullptr, true);
    return panel;
}

void CheckVersionModule::StaticAwake() {
    AwakeStatic::Done();
    if (Engine::Device::platform() == Engine::Platform::Android) NextFrameCall::Add(&CheckVersion);
}

void CheckVersionModule::CheckVersion() {
    // Without a store's address the request fails, which forgets an update that can no longer be confirmed.
    if (Engine::Device::isOnline() && Utils::HasTimePassed(lastCheckPref, 1))
        CoroutineHandler::Start(Download(), false);
    else
        ShowCheckResult();
}

Routine CheckVersionModule::Download() {
    const std::string url = fmt::format("{}/store/apps/details?id={}&hl=en", StoreSettings::Get().android_store_root,
                                        ConstSettings::EncodeId(ConstSettings::GetApplicationAlias()));
    auto request = Engine::Http::Get(url, AppStore::StoreRequestOptions());
    while (!request->isDone()) co_await Engine::NextFrame();

    if (!request->failed()) {
        Utils::SetCurrentTimeToPref(lastCheckPref);
        if (ParsePage(Utils::DecodeUtf8(request->body()))) co_return;
    } else {
        Engine::Log::Warning(fmt::format("Check version on market failed! Error:{}", request->error()));
    }
    ForgetUpdate();
}

bool CheckVersionModule::ParsePage(std::string_view page) {
    const std::size_t marker = page.find(versionMarker);
    if (marker == std::string_view::npos || marker == 0) return false;
    const std::string_view excerpt = Utils::FirstCharacters(page.substr(marker + versionMarker.size()), excerptLength);
    Engine::Log::Info(std::string(excerpt));

    for (std::size_t at = excerpt.find('>'); at != std::string_view::npos; at = excerpt.find('>', at + 1)) {
        if (at + 1 >= excerpt.size() || !std::isdigit(static_cast<unsigned char>(excerpt[at + 1]))) continue;
        const std::size_t end = excerpt.find('<', at + 1);
        if (end == std::string_view::npos) return true;
        const std::string version(excerpt.substr(at + 1, end - at - 1));
        const std::size_t length = Utils::CharacterCount(version);
        if (length >= 3 && length <= 8) {
            CompareVersion(version);
            ShowCheckResult();
        } else {
            Engine::Log::Warning(
                fmt::format("Check version on market failed! Error: wrong version size {} chars.", length));
        }
        return true;
    }
    Engine::Log::Warning("Check version on market failed! Error: not found version");
    return false;
}

void CheckVersionModule::CompareVersion(const std::string& loadedVersion) {
    if (loadedVersion.empty() || !IsLower(Engine::Device::version(), loadedVersion)) {
        ForgetUpdate();
        Engine::Log::Info(fmt::format("Version in market: '{}' no update required.", loadedVersion));
    } else {
        Preferences::SetString(requiredVersionPref, loadedVersion);
        if (!Preferences::HasKey(firstRequirePref)) Utils::SetCurrentTimeToPref(firstRequirePref);
        NextFrameCall::SavePrefs();
        Engine::Log::Warning(fmt::format("Version in market: '{}' need update.", loadedVersion));
    }
    OnVersionChecked.RaiseGuarded(loadedVersion);
}

bool CheckVersionModule::IsAvailableUpdateApp() {
    const std::string stored = Preferences::GetString(requiredVersionPref);
    return !stored.empty() && IsLower(Engine::Device::version(), stored);
}

void CheckVersionModule::ShowCheckResult() {
    if (!IsAvailableUpdateApp()) return;
    const auto panel = WarningPanel::ShowUpdateApplication();
    if (!Utils::HasTimePassed(firstRequirePref, compulsoryAfterDays, false))
        panel->OnCancel(nullptr, true).OnFadeClick(nullptr, true);
    else
        panel->OnCancel(&Engine::Application::Quit, false);
}

void CheckVersionModule::ForgetUpdate() {
    Preferences::DeleteKey(firstRequirePref);
    Preferences::DeleteKey(requiredVersionPref);
    NextFrameCall::SavePrefs();
}

void UpdateAppButton::OnCreate() {
    PointerClickBase::OnCreate();
    if (Engine::Device::platform() == Engine::Platform::Android) {
        if (CheckVersionModule::IsAvailableUpdateApp()) return;
        CheckVersionModule::OnVersionChecked.Add(this, &UpdateAppButton::OnVersionChecked);
    }
    node().SetActive(false);
}

void UpdateAppButton::OnDestroy() {
    CheckVersionModule::OnVersionChecked.Remove(this, &UpdateAppButton::OnVersionChecked);
}

void UpdateAppButton::OnVersionChecked(const std::string&) {
    if (CheckVersionModule::IsAvailableUpdateApp()) node().SetActive(true);
}

void UpdateAppButton::Click(const Engine::PointerEvent&) {
    Engine::Device::OpenUrl(ConstSettings::GetApplicationMarketURL());
}

}
