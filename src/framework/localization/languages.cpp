/*
 * Works out which language the game should use, from the settings' lists, the stored choice and
 * the device, and answers what is on offer. It keeps no current language of its own: GetLanguage
 * and SetLanguage pass through to LocalizationManager. SaveSetting writes the choice that
 * DetectLanguage reads first.
 */
#include "framework/localization/languages.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/localization/localization_manager.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/settings/zelk_settings.h"
#include "framework/utils/text.h"

namespace {

using Engine::Device;
using Engine::EnumName;
using Engine::Preferences;
using Zelk::LocalizationManager;
using Zelk::ZelkSettings;

// Shared by DetectLanguage and SaveSetting. Renaming it would make the game forget the choices
// that players have stored.
constexpr char storedChoice[] = "CurrentLanguage";

}

Zelk::SafeEvent<Language>& Languages::OnLangChange = Zelk::Localization::LocalizationStorage::OnLanguageLoaded;

const std::vector<Language>& Languages::available_languages() {
    return ZelkSettings::settings().available_languages;
}

bool Languages::IsAvailable(Language lang) {
    return std::ranges::count(available_languages(), lang) > 0;
}

Language Languages::GetMainLanguage() {
    const auto& available = available_languages();
    // An empty list is tested first, so front() is never called on one.
    return available.empty() || IsAvailable(Language::English) ? Language::English : available.front();
}

Language Languages::GetOverrideLanguage(Language target) {
    if (target == Language::Belarusian || target == Language::Ukrainian) return Language::Russian;
    return target == Language::Catalan ? Language::Spanish : target;
}

int Languages::IndexOfLocalStorage(Language lang) {
    const auto& local = ZelkSettings::settings().localized_local_storage;
    const auto found = std::ranges::find(local, lang);
    // None is refused even if the settings list it.
    return lang == Language::None || found == local.end() ? -1 : int(found - local.begin());
}

std::string Languages::GetOSLanguage() {
    return Device::systemLanguage();
}

Language Languages::GetSystemLanguage() {
    const std::string name = GetOSLanguage();
    if (Device::isDebugBuild()) Log::Info("Device language is {}", name);
    return Zelk::Utils::ToEnum(name, Language::English);
}

Language Languages::DetectLanguage(bool checkAvailable) {
    // Zero is the number of Language::None and counts as no choice.
    if (const int stored = Preferences::GetInt(storedChoice)) return Language(stored);

    const Language device = GetSystemLanguage();
    if (!checkAvailable || IsAvailable(device)) return device;
    // A Ukrainian device gets Russian where that is offered, else the main language. A Czech one
    // has no substitute: it gets Czech back, which fails the test again and leads to the main
    // language.
    const Language substitute = GetOverrideLanguage(device);
    return IsAvailable(substitute) ? substitute : GetMainLanguage();
}

bool Languages::IsMuslim() {
    static const std::set<std::string> names{"Kazakh",  "Albanian",   "Kyrgyz", "Sinhala",
                                             "Turkish", "Indonesian", "Arabic", "Bengali"};
    // Compares the device's own names, because some, such as Albanian and Bengali, have no value
    // in Language. The language chosen in the game plays no part.
    return names.contains(GetOSLanguage());
}

Language Languages::GetLanguage() {
    return LocalizationManager::GetLanguage();
}

std::string Languages::GetLanguageName() {
    return EnumName(GetLanguage());
}

Language Languages::GetNextLanguage() {
    const auto& available = available_languages();
    const Language current = GetLanguage();
    auto place = std::ranges::find(available, current);
    // A current language that is not on offer has no successor and is returned unchanged.
    if (place == available.end()) return current;
    // Wraps round: after the last language comes the first, and a single one follows itself.
    return ++place == available.end() ? available.front() : *place;
}

void Languages::SetLanguage(Language lang) {
    if (Device::isDebugBuild()) Log::Info("Languages: SetLanguage to {}", EnumName(lang));
    LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(std::string_view name) {
    const auto lang = Engine::ParseEnum<Language>(name);
    // Unlike SetLanguage, this checks the offer; an unknown or missing language is ignored without
    // a message.
    if (lang && IsAvailable(*lang)) SetLanguage(*lang);
}

// Stores the choice without switching to it; saving the preferences is left to NextFrameCall.
void Languages::SaveSetting(Language lang) {
    Preferences::SetInt(storedChoice, int(lang));
    Zelk::NextFrameCall::SavePrefs();
}
