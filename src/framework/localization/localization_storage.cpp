/*
 * Keeps two tables of sounds, one filled once at construction and one refilled at each change of
 * language. `InitLanguageSounds` empties and refills the second, then `SetReadyLanguage` records
 * the language, has `LocalizationManager` start on the texts and raises `OnLanguageLoaded`. Both
 * tables are keyed by lower-case name, which `AddSound` and `Find` must keep doing alike.
 */
#include "framework/localization/localization_storage.h"

#include "engine/platform/device.h"
#include "framework/localization/localization_manager.h"

namespace Zelk::Localization {

namespace {

using Engine::EnumName;
using Engine::SoundClip;

constexpr char nonLanguageFolder[] = "Sounds/NonLanguage/";
constexpr char multiLanguageFolder[] = "Sounds/MultiLanguage/";

LocalizationStorage::Clip Find(const LocalizationStorage::SoundTable& table, std::string_view name) {
    const auto found = table.find(Engine::ToLower(name));
    return found == table.end() ? nullptr : found->second;
}

}

Language LocalizationStorage::GetLoadedLang() const {
    return loaded_lang == Language::None ? Languages::DetectLanguage(false) : loaded_lang;
}

bool LocalizationStorage::TryGetSoundLang(std::string_view name, Clip& clip) const {
    clip = Find(language_sounds, name);
    return clip != nullptr;
}

bool LocalizationStorage::TryGetSoundNonLang(std::string_view name, Clip& clip) const {
    clip = Find(nonlanguage_sounds, name);
    return clip || nonlanguage_sounds.empty();
}

void LocalizationStorage::AddSound(const Clip& clip, SoundTable& table) {
    // `emplace` leaves an existing entry alone, so \"Click\" and \"click\" in one folder collide
    // and the later one is only logged.
    if (table.emplace(Engine::ToLower(clip->name()), clip).second) return;
    Utils::LogException(std::invalid_argument("a sound of that name is there already"),
                        fmt::format("{}Can't add sound [{}]", logTag, clip->name()));
}

void LocalizationStorage::SetReadyLanguage(Language lang, bool save) {
    // Set before the event is raised, so a handler that asks for the current language gets the new
    // one.
    loaded_lang = lang;
    LocalizationManager::InitLanguageText(lang);
    if (save) Languages::SaveSetting(lang);
    OnLanguageLoaded.Invoke(lang);
}

LocalizationResources::LocalizationResources() {
    for (const Clip& clip : SoundClip::LoadFolder(nonLanguageFolder)) AddSound(clip, nonlanguage_sounds);
}

void LocalizationResources::InitLanguage() {
    InitLanguageSounds(Languages::DetectLanguage(true));
}

void LocalizationResources::InitLanguage(Language required_lang) {
    // Asking for the current language reloads nothing and raises no event.
    if (required_lang == loaded_lang) return;
    if (Languages::IsAvailable(required_lang))
        InitLanguageSounds(required_lang);
    else
        Log::Error("{}Language are not available for project {}", logTag, EnumName(required_lang));
}

void LocalizationResources::InitLanguageSounds(Language required_lang) {
    // Languages share sound names, and `AddSound` keeps the first clip of a name, so leftovers
    // would block the new language's clips.
    language_sounds.clear();
    const std::string name = EnumName(required_lang);
    if (Engine::Device::isDebugBuild()) Log::Info("{}Initialization localization resources for {}", logTag, name);
    // The folder is named after the enumerator, so renaming one means renaming its folder.
    for (const Clip& clip : SoundClip::LoadFolder(multiLanguageFolder + name)) AddSound(clip, language_sounds);
    SetReadyLanguage(required_lang, true);
}

}
