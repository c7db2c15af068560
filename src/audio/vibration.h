#pragma once

#include "engine/platform/device.h"

namespace Zelk {

/// Vibration, behind a switch that the player can store.
class Vibration {
public:
    using Pattern = Engine::Device::VibrationPattern;

    /// The native side. Any of its calls may throw.
    class Plugin {
    public:
        virtual ~Plugin() = default;
        virtual void Vibrate(std::int64_t milliseconds) = 0;
        virtual void VibratePattern(const Pattern& pattern) = 0;
        virtual void Stop() = 0;
    };

    static constexpr char native_android_class_name[] = "diz.irevudereza.dirodezuveverav.Eruridave";
    static constexpr char settings_enabled[] = "vibroEnabled";

    /// Raised by every `SetEnabled`.
    static inline Engine::Event<bool> OnVibroEnabled;
    /// Makes the plug-in of a class name, or null when there is none. By default it is the device's own motor.
    static std::function<std::unique_ptr<Plugin>(std::string_view class_name)> findPlugin;

    /// False for the rest of the run once the plug-in has failed.
    static bool IsEnabled();
    static void SetEnabled(bool enabled, bool save_settings = false);
    static bool IsAllowPlatform(Engine::Platform platform) { return platform == Engine::Platform::Android; }

    static void Vibrate(std::int64_t milliseconds);
    static void VibratePattern(const Pattern& pattern);
    static void Cancel();

private:
    enum class State { code_invalid = -5, code_unknown = -1, code_disabled = 0, code_enabled = 1 };

    static void Call(const std::function<void(Plugin&)>& call);

    static inline std::unique_ptr<Plugin> native_android_class;
    static inline State valid_state = State::code_unknown;
};

}
