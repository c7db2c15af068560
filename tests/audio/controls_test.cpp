/*
 * Presses audio and vibration switches in loaded scenes with real taps, then reads the effect back
 * from AudioController, Vibration and Preferences. Most tests call Show to build a scene with one
 * toggle of the given kind and then Tap to press it. Such a toggle is on while its subject is
 * silent, so an untouched one starts off. The remaining tests cover the settings panel and the
 * developers' switch, and check what reaches the stored preferences.
 */
#include "audio/vibration.h"
#include "audio_test.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "framework/views/canvas_constructor.h"
#include "framework/views/dialogue_panel.h"
#include "support/touching.h"

using namespace testing;
using Engine::Device;
using Engine::Preferences;
using Engine::Toggle;

namespace {

class AudioControlsTest : public Testing::AudioTest {
protected:
    /// A scene that is one big toggle.
    void Show(const std::string& kind) {
        // The toggle is stretched over the whole canvas, so the fixed point used by Tap lands on
        // it. The kind is spliced in just before the brace that closes the AudioToggle settings.
        LoadScene(R"(
nodes:
  - name: Canvas
    Canvas: {renderMode: Overlay}
    children:
      - name: Switch
        RectTransform: {stretch: true}
        Image: {}
        Toggle: {}
        Zelk.ButtonClickSound: {}
        Zelk.Audio.AudioToggle: {ToggleType: )" +
                  kind + "}");
        RunFrames();
    }

    static void Tap() { Testing::Tap({100, 100}); }
    static bool isOn() { return Get<Toggle>("Switch")->isOn(); }
};

TEST_F(AudioControlsTest, AToggleThatIsOnSilencesItsSubjectAndShowsSoNextTime) {
    const std::pair<std::string, bool (*)()> kinds[]{
        {"Sounds", [] { return AudioController::IsMuted(); }},
        {"Vibro", [] { return !Zelk::Vibration::IsEnabled(); }},
        {"FX", [] { return AudioController::GetGroup(FX).IsMuted(); }},
        {"Music", [] { return AudioController::GetGroup(MUSIC).IsMuted(); }},
        {"Voice", [] { return AudioController::GetGroup(VOICE).IsMuted(); }},
    };
    for (const auto& [kind, isSilenced] : kinds) {
        SCOPED_TRACE(kind);
        Show(kind);
        EXPECT_FALSE(isOn());
        Tap();
        EXPECT_TRUE(isSilenced());
        // The reload builds a new toggle, so its being on must come from the state of the subject
        // and not from the widget that was tapped.
        Show(kind);
        EXPECT_TRUE(isOn());
        // The second tap also undoes the first, so the next kind starts with nothing silenced.
        Tap();
        EXPECT_FALSE(isSilenced());
    }
}

TEST_F(AudioControlsTest, SoundsAndVibrationAreStoredButMusicIsNot) {
    for (const char* kind : {"Vibro", "Music", "Sounds"}) {
        Show(kind);
        Tap();
    }
    Engine::Application::Shutdown();
    // Reading after a reload tests what was stored, not what is merely held in memory.
    Preferences::Reload();
    // The fallback of 1 differs from the expected 0, so a missing key fails the check as well.
    EXPECT_EQ(Preferences::GetFloat("ZelkMainVolume", 1), 0);
    EXPECT_EQ(Preferences::GetInt("vibroEnabled", 1), 0);
    EXPECT_FALSE(Preferences::HasKey("zelkgroupmutedMUSIC"));
}

TEST_F(AudioControlsTest, TheSettingsPanelSwitchesSoundMusicAndVibration) {
    LoadScene(R"(
nodes:
  - name: Canvas
    Canvas: {renderMode: Overlay}
    children: [{name: Settings, template: framework/settings_panel}]
)");
    RunFrames();
    Get<Zelk::DialoguePanel>("Settings")->ShowPannel(true);
    Run(0.5f);

    const auto tapAndSee = [](const std::string& name) {
        Testing::Tap(Vec2(NodeAt("Sounds/" + name)->position()));
        return std::tuple(AudioController::IsMuted(), AudioController::GetGroup(MUSIC).IsMuted(),
                          !Zelk::Vibration::IsEnabled());
    };
    // The switches add up: each row keeps the silences made by the taps before it.
    EXPECT_THAT(tapAndSee("Music"), FieldsAre(false, true, false));
    EXPECT_THAT(tapAndSee("Vibration"), FieldsAre(false, true, true));
    EXPECT_THAT(tapAndSee("Sound"), FieldsAre(true, true, true));
}

TEST_F(AudioControlsTest, ShowingAToggleStoresNothing) {
    // Without the second argument the mute is not saved, so a key found below could only come from
    // showing the toggle.
    AudioController::Mute(true);
    Show("Sounds");
    EXPECT_TRUE(isOn());
    EXPECT_FALSE(Preferences::HasKey("ZelkMainVolume"));
}

TEST_F(AudioControlsTest, ATogglePointlessHereHidesItself) {
    Device::SetPlatform(Engine::Platform::IOS);
    for (const char* kind : {"Vibro", "MusicDeprecated"}) {
        Show(kind);
        EXPECT_FALSE(NodeAt("Switch")->isActive()) << kind;
    }
}

TEST_F(AudioControlsTest, AClickIsHeardAndFeltDuringAPause) {
    Device::VibrationPattern felt;
    Device::OnVibration.Add(this, [&](const Device::VibrationPattern& pattern) { felt = pattern; });
    Show("Music");
    AudioController::Pause(true);
    Time::SetScale(0);
    Tap();
    EXPECT_THAT(started, ElementsAre(FieldsAre("FX Button - Click", _)));
    EXPECT_THAT(felt, ElementsAre(0, 20));
    RunUntil([] { return !AudioController::IsSoundPlaying("Button - Click"); }, 2);
}

TEST_F(AudioControlsTest, TheDevelopersSwitchIsOnWhileMusicPlays) {
    AudioController::AddMuteMusicToHiddenMenu(Zelk::CanvasConstructor::CreateSimpleCanvas());
    EXPECT_TRUE(Get<Toggle>("Toggle")->isOn());
    // This toggle works the other way round from AudioToggle: off means that the music is muted.
    Get<Toggle>("Toggle")->SetOn(false);
    EXPECT_TRUE(AudioController::GetGroup(MUSIC).IsMuted());
}

}
