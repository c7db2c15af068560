#pragma once

#include "engine/core/event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class Platform { MacEditor, MacPlayer, WindowsEditor, WindowsPlayer, LinuxEditor, LinuxPlayer, IOS, Android = 11 };

enum class Reachability { NotReachable, CarrierData, LocalAreaNetwork };

struct Hardware {
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    /// 0 where the driver does not tell.
    int graphicsMegabytes = 0;
    std::string operatingSystem;
};

/// The device that the game believes it runs on. At first it is make-believe: an English Android tablet on Wi-Fi that
/// opens no link and does not buzz, so tests and the headless runner behave alike on every machine and touch nothing.
class Device {
public:
    /// From now on the language, the network, links and vibration are the real machine's. What was set stays set.
    static void UseHost() { usesHost = true; }
    static bool isUsingHost() { return usesHost; }

    static Platform platform() { return platform_; }
    static void SetPlatform(Platform platform) { platform_ = platform; }
    static bool isMobile() { return platform_ == Platform::Android || platform_ == Platform::IOS; }

    static bool isEditor() { return isEditor_; }
    static void SetEditor(bool editor) { isEditor_ = editor; }
    static bool isDebugBuild() { return isDebugBuild_; }
    static void SetDebugBuild(bool debug) { isDebugBuild_ = debug; }

    static const std::string& identifier() { return identifier_; }
    static void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
    static const std::string& version() { return version_; }
    static void SetVersion(std::string version) { version_ = std::move(version); }

    /// The language's English name, such as "Russian" or "ChineseSimplified".
    static std::string systemLanguage();
    static void SetSystemLanguage(std::string name) { systemLanguage_ = std::move(name); }

    static Reachability reachability();
    static void SetReachability(Reachability reachability) { reachability_ = reachability; }
    static bool isOnline() { return reachability() != Reachability::NotReachable; }

    /// Lowest first. The highest is chosen at the start.
    static const std::vector<std::string>& qualityNames() { return qualityNames_; }
    static void SetQualityNames(std::vector<std::string> names);
    static int qualityLevel() { return qualityLevel_; }
    /// A level that does not exist gives the nearest that does.
    static void SetQualityLevel(int level);

    static Hardware hardware();

    /// Hands an address to the system's browser or store. Anything that is not "scheme:rest" is refused with a warning.
    static void OpenUrl(const std::string& url);
    static inline Event<const std::string&> OnUrlOpened;

    /// Milliseconds, in turn of stillness and of buzzing.
    using VibrationPattern = std::vector<std::int64_t>;

    /// Each replaces the vibration that is running.
    static void Vibrate(std::int64_t milliseconds) { VibratePattern({0, milliseconds}); }
    static void VibratePattern(const VibrationPattern& pattern);
    static void StopVibration() { VibratePattern({}); }
    static inline Event<const VibrationPattern&> OnVibration;

private:
    static inline bool usesHost = false;
    static inline Platform platform_ = Platform::Android;
    static inline bool isEditor_ = false;
    static inline bool isDebugBuild_ = false;
    static inline std::string identifier_ = "com.bramlo.pimlo";
    static inline std::string version_ = "1.0.0";
    static inline std::optional<std::string> systemLanguage_;
    static inline std::optional<Reachability> reachability_;
    static inline std::vector<std::string> qualityNames_{"Low", "High"};
    static inline int qualityLevel_ = 1;
};

}
