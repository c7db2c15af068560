/*
 * Answers what the game asks about its device, from values set by hand first, then from the host
 * if it is in use, else from fixed defaults. Links and vibration reach the machine only with the
 * host in use, but their events are raised either way, so listeners can observe them without it.
 */
#include "engine/platform/device.h"

#include "engine/core/log.h"
#include "engine/platform/haptics.h"
#include "engine/platform/host.h"
#include "engine/platform/locale_language.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Engine {

namespace {

/// A scheme rules out what the opener would take for one of its options or for a file.
bool HasScheme(std::string_view url) {
    const auto colon = url.find(':');
    // The colon check comes first: finding one proves that the text is not empty, which front()
    // requires.
    if (colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(url.front()))) return false;
    return std::ranges::all_of(url.substr(0, colon),
                               [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

}

std::string Device::systemLanguage() {
    if (systemLanguage_) return *systemLanguage_;
    return usesHost ? LanguageOfLocale(Host::Locale()) : "English";
}

Reachability Device::reachability() {
    if (reachability_) return *reachability_;
    return usesHost ? Host::ProbeNetwork() : Reachability::LocalAreaNetwork;
}

void Device::SetQualityNames(std::vector<std::string> names) {
    if (names.empty()) throw std::invalid_argument("A device has at least one quality level");
    qualityNames_ = std::move(names);
    // Fits the current level to the new list: with level 2 and only two names, it becomes 1.
    SetQualityLevel(qualityLevel_);
}

void Device::SetQualityLevel(int level) {
    // The upper bound relies on there being at least one name, which SetQualityNames enforces.
    qualityLevel_ = std::clamp(level, 0, int(qualityNames_.size()) - 1);
}

Hardware Device::hardware() {
    return Host::DescribeHardware();
}

void Device::OpenUrl(const std::string& url) {
    if (!HasScheme(url)) {
        Log::Warning("Cannot open '{}': it is not an address", url);
        return;
    }
    if (usesHost) Host::OpenUrl(url);
    OnUrlOpened.RaiseGuarded(url);
}

void Device::VibratePattern(const VibrationPattern& pattern) {
    if (usesHost) Haptics::Play(pattern);
    OnVibration.RaiseGuarded(pattern);
}

}
