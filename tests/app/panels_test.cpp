/*
 * Loads one shipped panel template at a time under a bare canvas, taps its nodes, and checks the
 * labels, stored settings and pause state that follow. What a panel should start from, such as the
 * languages or the stored quality, is set before Place loads it, and OpenSettings comes before the
 * taps on the settings panel.
 */
#include "audio/module.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "framework/localization/localization_manager.h"
#include "framework/views/pause_manager.h"
#include "framework/views/settings_panel.h"
#include "support/framework_test.h"
#include "support/touching.h"

using namespace Testing;
using Engine::Device;
using Engine::Preferences;

namespace {

/// The shipped panels, which need the audio module too.
class Panels : public FrameworkTest {
protected:
    Panels() { Zelk::Audio::Register(registry()); }

    void Place(const std::string& name) {
        Zelk::Localization::InitLocalization::Init();
        LoadScene("nodes: [{name: Canvas, Canvas: {}, children: [{template: framework/" + name + "}]}]");
        RunFrames();
    }

    static void OpenSettings() {
        Get<Zelk::SettingsPanel>("SettingsPanel")->TogglePannel();
        Run(0.3f);
    }

    static std::string TextOf(std::string_view path) { return Get<Engine::Text>(path)->text; }
};

TEST_F(Panels, AFlagChangesEveryLabelAtOnce) {
    Place("settings_panel");
    OpenSettings();
    EXPECT_EQ(TextOf("Caption"), "Language: English");
    Tap(NodeAt("Flag"));
    Run(0.6f);
    Tap(NodeAt("Russian"));
    EXPECT_EQ(Get<Engine::Image>("Flag")->sprite->name(), "Russian");
    EXPECT_EQ(TextOf("Caption"), "Язык: Русский");
    EXPECT_EQ(TextOf("Title"), "Настройки");
    EXPECT_EQ(TextOf("Level"), "Высокое качество");
}

TEST_F(Panels, OneLanguageIsNoChoice) {
    // Set before the panel loads; with a single language to offer, its Language node is left
    // inactive.
    settings().available_languages = {Language::English};
    Place("settings_panel");
    EXPECT_FALSE(NodeAt("Language")->isActive());
}

TEST_F(Panels, QualityIsStoredAtEachStepAndAppliedOnClosing) {
    Device::SetQualityNames({"Low", "Fair", "High"});
    Preferences::SetInt("QualitySettingsLevel", 0);
    Place("settings_panel");
    EXPECT_EQ(Device::qualityLevel(), 0);

    OpenSettings();
    // From level 0 the taps give 0, 1, 2, 2, 1: a step past either end of the three names leaves
    // the level as it was.
    for (const auto& [arrow, level] :
         {std::pair{"Lower", 0}, {"Higher", 1}, {"Higher", 2}, {"Higher", 2}, {"Lower", 1}}) {
        Tap(NodeAt(arrow));
        EXPECT_EQ(Preferences::GetInt("QualitySettingsLevel"), level);
    }
    EXPECT_EQ(TextOf("Level"), "Fair");
    // Level 1 on a scale of 0 to 2 fills half the bar: 1 / 2 = 0.5.
    EXPECT_EQ(Get<Engine::RectTransform>("Fill")->anchorMax().x, 0.5f);
    // The taps so far have changed the stored level only; the device goes from 0 to 1 once Close
    // is tapped.
    EXPECT_EQ(Device::qualityLevel(), 0);
    Tap(NodeAt("Close"));
    Run(0.3f);
    EXPECT_EQ(Device::qualityLevel(), 1);
}

TEST_F(Panels, ThePlayButtonResumes) {
    Place("pause_panel");
    Zelk::PauseManager::SetPause(true);
    Run(0.3f);
    Tap(NodeAt("Resume"));
    EXPECT_FALSE(Zelk::PauseManager::IsPaused());
}

}
