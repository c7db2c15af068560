/*
 * Sends vibration requests to a plug-in through one gate, Call, which checks the switch and the
 * platform and creates the plug-in on first use. The switch is read from the preferences when
 * first asked for and then kept in valid_state, which also records that the plug-in has failed.
 */
#include "audio/vibration.h"

#include "engine/platform/preferences.h"
#include "framework/runtime/catched_exception.h"
#include "framework/runtime/next_frame_call.h"

namespace Zelk {

namespace {

using Engine::Device;
using Engine::Preferences;

class DeviceMotor final : public Vibration::Plugin {
public:
    void Vibrate(std::int64_t milliseconds) override { Device::Vibrate(milliseconds); }
    void VibratePattern(const Vibration::Pattern& pattern) override { Device::VibratePattern(pattern); }
    void Stop() override { Device::StopVibration(); }
};

}

decltype(Vibration::findPlugin) Vibration::findPlugin = [](std::string_view) {
    return std::make_unique<DeviceMotor>();
};

bool Vibration::IsEnabled() {
    // With nothing stored, vibration is on; a stored value other than 1 turns it off.
    if (valid_state == State::code_unknown)
        valid_state = Preferences::GetInt(settings_enabled, 1) == 1 ? State::code_enabled : State::code_disabled;
    return valid_state == State::code_enabled;
}

void Vibration::SetEnabled(bool enabled, bool save_settings) {
    if (save_settings) {
        Preferences::SetInt(settings_enabled, enabled);
        NextFrameCall::SavePrefs();
    }
    // A failed plug-in stays failed, though the choice is still stored if asked and the listeners
    // still hear of it.
    if (valid_state != State::code_invalid) valid_state = enabled ? State::code_enabled : State::code_disabled;
    Utils::Try("Vibration", [&] { OnVibroEnabled(enabled); });
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    Call([&](Plugin& plugin) { plugin.Vibrate(milliseconds); });
}

void Vibration::VibratePattern(const Pattern& pattern) {
    Call([&](Plugin& plugin) { plugin.VibratePattern(pattern); });
}

void Vibration::Cancel() {
    Call(&Plugin::Stop);
}

void Vibration::Call(const std::function<void(Plugin&)>& call) {
    if (!IsEnabled() || !IsAllowPlatform(Device::platform())) return;
    try {
        if (!native_android_class) native_android_class = findPlugin(native_android_class_name);
        // Thrown so that a missing plug-in ends in the handler below like one that fails: it is
        // logged once, and later calls return at the first check.
        if (!native_android_class) throw std::runtime_error("the plug-in is missing");
        call(*native_android_class);
    } catch (const std::exception& exception) {
        valid_state = State::code_invalid;
        Utils::LogException(exception, fmt::format("Vibration: {} class not found!\n", native_android_class_name));
    }
}

}
