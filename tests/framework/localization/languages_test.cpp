/*
 * These tests cover the choice of language and the texts and sounds that depend on it. Init
 * settles the language, from the stored choice or else from the device, and loads its texts;
 * calling it again plays the part of a second start. Device language and offered languages must
 * therefore be set before it. A change then goes through SetLanguage, which loads the new texts
 * first and tells listeners afterwards.
 */
#include "engine/platform/preferences.h"
#include "framework/localization/localization_manager.h"
#include "support/framework_test.h"
#include "support/tones.h"

using namespace testing;
using Engine::Device;
using Engine::Preferences;
using Zelk::LocalizationManager;
using Zelk::Localization::InitLocalization::Init;
using enum Language;

namespace {

using LanguagesTest = Testing::FrameworkTest;

TEST_F(LanguagesTest, TheDeviceLanguageOrItsNearestIsChosen) {
    struct Case {
        std::string device;
        std::vector<Language> available;
        Language chosen;
    };
    // An offered device language wins. Otherwise a near one is taken, Russian for Ukrainian and
    // Spanish for Catalan, then English, then the first on the list. ChineseSimplified does not
    // count as Chinese and gets English. With nothing offered the answer is English too.
    for (const Case& each : std::vector<Case>{{"Russian", {English, Russian}, Russian},
                                              {"Ukrainian", {English, Russian}, Russian},
                                              {"Ukrainian", {Russian, Ukrainian}, Ukrainian},
                                              {"Catalan", {Russian, English}, English},
                                              {"Catalan", {English, Spanish}, Spanish},
                                              {"ChineseSimplified", {Chinese, English}, English},
                                              {"German", {Russian, French}, Russian},
                                              {"German", {}, English}}) {
        Device::SetSystemLanguage(each.device);
        settings().available_languages = each.available;
        EXPECT_EQ(Languages::DetectLanguage(true), each.chosen) << each.device;
    }
    // The last case left German on the device and an empty list, yet German comes back: until Init
    // runs, the device's language is passed on as it is.
    EXPECT_EQ(Languages::GetLanguage(), German) << "before the start nothing is checked";
}

TEST_F(LanguagesTest, TheFirstChoiceOutlivesAChangeOfTheDevice) {
    Device::SetSystemLanguage("Ukrainian");
    Init();
    RunFrames();
    // Reads the preferences back from storage, so the number found next was really saved and not
    // just held in memory.
    Preferences::Reload();
    // Russian's number. The language chosen is stored, not the device's Ukrainian, and that is why
    // the later change to German has no effect.
    EXPECT_EQ(Preferences::GetInt("CurrentLanguage"), 30);

    Device::SetSystemLanguage("German");
    Init();
    EXPECT_EQ(Languages::GetLanguageName(), "Russian");
    EXPECT_EQ(Languages::GetNextLanguage(), English);
}

TEST_F(LanguagesTest, ADamagedChoiceFallsBackToTheMainTexts) {
    // No language has this number. The start must still succeed, with a warning and the main
    // texts.
    Preferences::SetInt("CurrentLanguage", 777);
    Init();
    EXPECT_EQ(LocalizationManager::GetString("play_btn"), "Play");
    EXPECT_THAT(log.warnings, ElementsAre("LocalizationManager: Text file for 777 not found !"));
}

TEST_F(LanguagesTest, ASwitchBringsTheTextsBeforeItIsAnnounced) {
    Init();
    std::vector<std::string> shown;
    const Engine::Object listener;
    // The listener asks for a text from inside the event. If the event came before the loading, it
    // would get the old one.
    Languages::OnLangChange.Add(&listener, [&] { shown.push_back(LocalizationManager::GetString("play_btn")); });

    // None of these three may be announced: the language already in use, a name in the wrong case,
    // and one that is not offered. Only the last is an error.
    Languages::SetLanguage(English);
    Languages::SetLanguageByName("russian");
    Languages::SetLanguage(German);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("LocalizationManager: Language are not available for project German"));

    Languages::SetLanguageByName("Russian");
    EXPECT_THAT(shown, ElementsAre("Играть"));
}

TEST_F(LanguagesTest, EveryShippedLanguageHasTheSameKeys) {
    Init();
    const auto keys = [] {
        std::set<std::string> found;
        // A key with an empty text counts as missing, so a translation left blank makes the sets
        // differ.
        for (const auto& entry : LocalizationManager::localization_text()->data)
            if (!entry.text.empty()) found.insert(entry.key);
        return found;
    };
    const auto english = keys();
    for (const Language lang : Languages::available_languages()) {
        // The lambda reads whatever texts are loaded, so the switch has to come before keys() is
        // called.
        Languages::SetLanguage(lang);
        EXPECT_EQ(LocalizationManager::loaded_text_lang(), lang);
        EXPECT_EQ(keys(), english);
    }
}

TEST_F(LanguagesTest, AMissingTextIsAnErrorOnlyWithoutADefault) {
    Init();
    // Text keys are case sensitive, unlike the names of sounds. This miss gives the placeholder
    // without an error; of the three misses, only the one with an explicitly empty default is
    // logged.
    EXPECT_EQ(LocalizationManager::GetString("PLAY_BTN"), "####");
    EXPECT_EQ(LocalizationManager::GetString("none", "Default"), "Default");
    EXPECT_EQ(LocalizationManager::GetString("none", ""), "####");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("LocalizationManager: Text with key 'none'  does not exist ."));
}

TEST_F(LanguagesTest, CallsBeforeTheStartAreReportedAndHarmless) {
    Languages::SetLanguage(Russian);
    // Before Init the given default comes back even for a key that exists, and the call is logged
    // as early. A sound has no default, so the result is empty.
    EXPECT_EQ(LocalizationManager::GetString("play_btn", "Go"), "Go");
    EXPECT_FALSE(LocalizationManager::GetSound("click"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("get the string [play_btn] early"),
                                              HasSubstr("get the AudioClip [click] early")));
}

TEST_F(LanguagesTest, ALanguagesOwnSoundHidesTheSharedOne) {
    // The two files differ in length, 1 and 2, so the length tells which one was found. Their
    // names differ in case from each other and from the lookup, because sounds are matched without
    // regard to case.
    AddContent("Sounds/NonLanguage/Hello.ogg", Testing::EncodeTones({{1}}));
    AddContent("Sounds/MultiLanguage/Russian/hello.ogg", Testing::EncodeTones({{2}}));
    Init();
    EXPECT_EQ(LocalizationManager::GetSound("HELLO")->length(), 1);
    Languages::SetLanguage(Russian);
    EXPECT_EQ(LocalizationManager::GetSound("HELLO")->length(), 2);
    Languages::SetLanguage(English);

    // The name differs from the shared sound's only in case, so it counts as taken. The clip is
    // refused, and the length stays 1 instead of becoming 3.
    LocalizationManager::AddSound(Testing::ToneClip("hELLo", 3), false);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("LocalizationManager: Can't add sound [hELLo]")));
    EXPECT_EQ(LocalizationManager::GetSound("hello")->length(), 1);
}

}
