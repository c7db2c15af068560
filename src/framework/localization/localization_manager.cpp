/*
 * Answers lookups of texts and sounds from two statics: the storage, which holds the sounds, and
 * the table of texts. A change of language goes to the storage first; once its sounds are in, the
 * storage calls back `InitLanguageText`, which starts a load that ends in `ResultLoadTextHandler`.
 * That handler swaps the table, so the old texts keep being served while the new ones load. Sounds
 * need `Initialize` to have run, and texts need a finished load.
 */
#include "framework/localization/localization_manager.h"

#include "framework/localization/loadable_lang_text.h"
#include "framework/runtime/awake_static.h"

namespace Zelk {

namespace {

constexpr std::string_view logTag = LocalizationManager::Storage::logTag;

void ReportEarly(std::string_view attempt, std::string_view name) {
    Log::Error("{}You try to {} [{}] early. Resources are still being analyzed. "
               "Everything should be ready during the transition from the initialization scene.",
               logTag, attempt, name);
}

}

void LocalizationManager::Initialize(std::shared_ptr<Storage> storage_handler, Language target) {
    storage_ = std::move(storage_handler);
    if (target == Language::None)
        storage_->InitLanguage();
    else
        storage_->InitLanguage(target);
}

Language LocalizationManager::GetLanguage() {
    return storage_ ? storage_->GetLoadedLang() : Languages::DetectLanguage(false);
}

void LocalizationManager::SetLanguage(Language lang) {
    if (storage_) storage_->InitLanguage(lang);
}

std::string LocalizationManager::GetString(const std::string& key, const std::string& defValue) {
    if (text) return text->Get(key, defValue);
    // With the format `none` no table will ever be loaded, so the default is the normal answer and
    // nothing is logged.
    if (ZelkSettings::settings().locale_text_format != TextFormat::none) ReportEarly("get the string", key);
    return defValue;
}

std::string LocalizationManager::FileExtension(TextFormat format) {
    if (format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot) return ".json";
    if (format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot) return ".xml";
    return "";
}

LocalizationManager::Storage::Clip LocalizationManager::GetSound(const std::string& name) {
    Storage::Clip clip;
    // An empty non-language table makes the second lookup answer true with a null clip. The error
    // is then skipped, but `OnSoundMissing` below is still raised.
    if (!storage_)
        ReportEarly("get the AudioClip", name);
    else if (!storage_->TryGetSoundLang(name, clip) && !storage_->TryGetSoundNonLang(name, clip))
        Log::Error("{}Sound [{}] not found!", logTag, name);

    if (!clip) OnSoundMissing.RaiseGuarded(name);
    return clip;
}

void LocalizationManager::AddSound(const Storage::Clip& clip, bool multilanguage) {
    if (!clip) return Log::Error("{}You try to add the NULL AudioClip", logTag);
    if (!storage_) return ReportEarly("add the AudioClip", clip->name());
    Storage::AddSound(clip, multilanguage ? storage_->language_sounds : storage_->nonlanguage_sounds);
}

void LocalizationManager::InitLanguageText(Language lang) {
    const ZelkSettingsData& settings = ZelkSettings::settings();
    // Set before the early return, so that going back to the loaded language also cancels a load
    // under way. With A loaded, B asked for and then A again, no new load starts, yet B counts as
    // overtaken and is dropped when it arrives.
    wantedTextLang = lang;
    if (settings.locale_text_format == TextFormat::none || loaded_text_lang() == lang) return;
    std::make_shared<Localization::LoadableLangText>(settings.localized_text_path, settings.locale_text_format,
                                                     &ResultLoadTextHandler, lang)
        ->LoadOnZeroScene();
}

void LocalizationManager::ResultLoadTextHandler(const Text* result, bool successfully, Language lang) {
    // A load that a later choice overtook neither replaces that choice's table nor falls back over it.
    const bool overtaken = lang != wantedTextLang;
    if (successfully) {
        if (overtaken) return;
        text = *result;
        // Parsing leaves this at `None`. Without it the check in `InitLanguageText` would not
        // recognise the table and would load it again.
        text->loaded_lang = lang;
        return;
    }
    // Comparing with the main language ends the chain: if the main language's own file fails too,
    // nothing more is asked for. The fallback changes the texts alone; the storage keeps its
    // language and its sounds.
    if (const Language main = Languages::GetMainLanguage(); lang != main && !overtaken) InitLanguageText(main);
    Log::Warning("{}Text file for {} not found !", logTag, Engine::EnumName(lang));
}

void Localization::InitLocalization::Init() {
    // Throws when the gate is closed, which leaves the storage null.
    AwakeStatic::Done();
    LocalizationManager::Initialize(std::make_shared<LocalizationResources>());
}

}
