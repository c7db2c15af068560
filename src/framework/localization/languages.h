#pragma once

#include "framework/runtime/safe_event.h"

#include <string>
#include <string_view>
#include <vector>

/// Which languages the game offers, and which of them the player has.
class Languages {
public:
    /// The numbers are stored in the preferences; the names name sound folders and text tables.
    enum class Language {
        None = 0,
        Arabic = 1,
        Belarusian = 3,
        Catalan = 5,
        Chinese = 6,
        Czech = 7,
        Danish = 8,
        Dutch = 9,
        English = 10,
        Finnish = 13,
        French = 14,
        German = 15,
        Greek = 16,
        Hebrew = 17,
        Indonesian = 20,
        Italian = 21,
        Japanese = 22,
        Korean = 23,
        Norwegian = 26,
        Polish = 27,
        Portuguese = 28,
        Romanian = 29,
        Russian = 30,
        Spanish = 34,
        Swedish = 35,
        Thai = 36,
        Turkish = 37,
        Ukrainian = 38,
        Vietnamese = 39,
        Hindi = 50,
        Filipino = 51,
        Kazakh = 52,
        Taiwanese = 53,
    };

    /// The same event as `LocalizationManager::OnLanguageLoaded`.
    static Zelk::SafeEvent<Language>& OnLangChange;

    static const std::vector<Language>& available_languages();
    static bool IsAvailable(Language lang);
    /// English where it is offered, else the first language that is.
    static Language GetMainLanguage();
    /// The language that speakers of `target` are given when their own is missing.
    static Language GetOverrideLanguage(Language target);

    /// Whether the language's files ship with the game instead of being downloaded.
    static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }
    static int IndexOfLocalStorage(Language lang);

    /// The device's name for its language, which need not be one of ours.
    static std::string GetOSLanguage();
    /// English when the device's language is not one of ours.
    static Language GetSystemLanguage();
    /// The stored choice, even if it is no longer offered; without one, the device's language.
    static Language DetectLanguage(bool checkAvailable);
    static bool IsMuslim();

    static Language GetLanguage();
    static std::string GetLanguageName();
    static Language GetNextLanguage();

    static void SetLanguage(Language lang);
    static void SetLanguageByName(std::string_view name);
    static void SaveSetting(Language lang);
};

using Language = Languages::Language;
