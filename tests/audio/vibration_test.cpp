/*
 * Records the patterns that reach the device and checks what holds them back: the stored switch,
 * the platform or a missing plugin.
 */
#include "audio/vibration.h"
#include "audio_test.h"
#include "engine/platform/preferences.h"

using namespace testing;
using Engine::Device;
using Zelk::Vibration;

namespace {

class VibrationTest : public Testing::AudioTest {
protected:
    VibrationTest() {
        Device::OnVibration.Add(this, [this](const Vibration::Pattern& pattern) { felt.push_back(pattern); });
    }

    std::vector<Vibration::Pattern> felt;
};

TEST_F(VibrationTest, ItFollowsTheStoredSwitchAndThePlatform) {
    Engine::Preferences::SetInt("vibroEnabled", 0);
    Vibration::Vibrate(10);
    Vibration::SetEnabled(true);
    Vibration::VibratePattern({5, 20, 5, 40});
    // Cancel reaches the device as an empty pattern, the second entry expected below. The calls
    // made while switched off and on iOS leave no entry.
    Vibration::Cancel();
    Device::SetPlatform(Engine::Platform::IOS);
    Vibration::Vibrate(30);
    EXPECT_THAT(felt, ElementsAre(ElementsAre(5, 20, 5, 40), IsEmpty()));
}

TEST_F(VibrationTest, AMissingPluginIsReportedOnceAndEndsVibration) {
    Vibration::findPlugin = [](std::string_view) { return nullptr; };
    Vibration::Vibrate(20);
    // Switching vibration on again does not bring it back once the plugin was not found, and the
    // error is not repeated.
    Vibration::SetEnabled(true);
    Vibration::Vibrate(20);
    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Eruridave class not found!\n")));
}

}
