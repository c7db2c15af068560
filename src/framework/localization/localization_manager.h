#pragma once

#include "framework/localization/localization_storage.h"
#include "framework/localization/localization_text.h"

namespace Zelk {

/// The current language, with its texts by key and the game's sounds by name.
class LocalizationManager {
public:
    using Storage = Localization::LocalizationStorage;
    using Text = Localization::LocalizationText;

    /// Raised when a language's sounds are in place. Downloaded texts may still be on their way.
    static inline SafeEvent<Language>& OnLanguageLoaded = Storage::OnLanguageLoaded;
    /// Tells of every sound that is asked for by a name that no table holds.
    static inline Engine::Event<const std::string&> OnSoundMissing;

    /// With no target the storage chooses the language.
    static void Initialize(std::shared_ptr<Storage> storage_handler, Language target = Language::None);
    /// Null until `Initialize`.
    static Storage* storage() { return storage_.get(); }

    static Language GetLanguage();
    static void SetLanguage(Language lang);

    /// The key's text, or else `defValue`. Having neither is an error.
    static std::string GetString(const std::string& key, const std::string& defValue = Text::empty);
    /// Null until a table has loaded. A table stays until the next has.
    static const Text* localization_text() { return text ? &*text : nullptr; }
    static Language loaded_text_lang() { return text ? text->loaded_lang : Language::None; }
    static std::string FileExtension(TextFormat format);

    /// In any letter case, and from the language's own sounds first. Null, with an error, when there is none.
    static Storage::Clip GetSound(const std::string& name);
    static void AddSound(const Storage::Clip& clip, bool multilanguage);

private:
    friend Storage;

    static void InitLanguageText(Language lang);
    static void ResultLoadTextHandler(const Text* result, bool successfully, Language lang);

    static inline std::shared_ptr<Storage> storage_;
    static inline std::optional<Text> text;
    /// The language whose table was last asked for. Any other that arrives has been overtaken.
    static inline Language wantedTextLang = Language::None;
};

namespace Localization::InitLocalization {

/// The start-up hook.
void Init();

}

namespace Audio::LanguageAudio {

inline Asset<Engine::SoundClip> GetSoundByName(const std::string& name, bool /*multilanguage*/ = true) {
    return LocalizationManager::GetSound(name);
}

}

}
