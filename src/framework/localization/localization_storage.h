#pragma once

#include "engine/prelude.h"
#include "engine/sound/sound_clip.h"
#include "framework/localization/languages.h"

#include <unordered_map>

namespace Zelk::Localization {

/// The sounds of the current language and those of none, by name. A subclass says where they come from.
class LocalizationStorage : public Engine::Object {
public:
    using Clip = Asset<Engine::SoundClip>;
    /// By name in lower case.
    using SoundTable = std::unordered_map<std::string, Clip>;

    static constexpr std::string_view logTag = "LocalizationManager: ";

    /// Raised when a language's sounds are in place. Its texts may still be on their way.
    static inline SafeEvent<Language> OnLanguageLoaded;

    SoundTable language_sounds;
    SoundTable nonlanguage_sounds;

    /// Chooses the language to start in.
    virtual void InitLanguage() = 0;
    virtual void InitLanguage(Language required_lang) = 0;
    /// Until a language is ready, the one that was detected.
    virtual Language GetLoadedLang() const;
    virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }

    virtual bool TryGetSoundLang(std::string_view name, Clip& clip) const;
    /// While the table is empty no name counts as wrong: this answers true, and no clip.
    virtual bool TryGetSoundNonLang(std::string_view name, Clip& clip) const;

    /// The first clip of a name stays; a second is reported.
    static void AddSound(const Clip& clip, SoundTable& table);

protected:
    /// Makes it the current language, starts on its texts, and tells everyone.
    void SetReadyLanguage(Language lang, bool save);

    Language loaded_lang = Language::None;
};

/// The storage whose sounds ship with the game.
class LocalizationResources final : public LocalizationStorage {
public:
    LocalizationResources();

    void InitLanguage() override;
    void InitLanguage(Language required_lang) override;

private:
    void InitLanguageSounds(Language required_lang);
};

}
