/*
 * Keeps three masks of ad types in one shared state, with the enabled one also stored in the
 * preferences. Configuration sets the supported and minimum masks first, because the setter limits
 * each value to the one and adds the other. A value that differs from the current one is stored,
 * put in the state and announced.
 */
#include "framework/ads/ads_interop.h"

#include "engine/platform/preferences.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/utils/editor.h"

namespace Zelk::ADS::Core {

using enum AdTypeFlags;

namespace {

AdTypeFlags StoredMask(AdTypeFlags fallback) {
    return static_cast<AdTypeFlags>(
        Engine::Preferences::GetInt(AdsInterop::enabledAdTypesInPrefs, static_cast<int>(fallback)));
}

}

AdsInterop::Masks& AdsInterop::masks() {
    static Masks state{.supported = Everything, .minimum = None, .enabled = Everything & StoredMask(Everything)};
    return state;
}

AdTypeFlags AdsInterop::InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds) {
    Masks& state = masks();
    state.supported = supportedAds;
    state.minimum = minimumAds;

    const bool anyEnabled = state.enabled != None;
    // With supported 7, minimum 1 and a stored 4, this gives 1 | (7 & 4) = 5.
    const AdTypeFlags mask = minimumAds | (supportedAds & StoredMask(anyEnabled ? state.enabled : supportedAds));
    if (anyEnabled)
        SetEnabledAds(mask);
    else
        state.enabled = mask;
    return mask;
}

void AdsInterop::SetEnabledAds(AdTypeFlags value) {
    Masks& state = masks();
    value = (value & state.supported) | state.minimum;
    if (value == state.enabled) return;

    Engine::Preferences::SetInt(enabledAdTypesInPrefs, static_cast<int>(value));
    NextFrameCall::SavePrefs();
    state.enabled = value;
    // The state already holds the new value, so a handler that reads enabledAds() sees it.
    OnEnabledAdsChanged.Invoke(value);
}

void AdsInterop::SetMuteSounds(bool mute) {
    if (std::exchange(muteSoundsField, mute) != mute) OnMuteSoundsChanged.Invoke(mute);
}

void AdsInterop::SetFullscreenAdVisible(bool visible) {
    fullscreenAdVisibleField = visible;
    OnFullscreenAdVisibilityChanged.Invoke(visible);
}

bool AdsInterop::AllowAdditionalAd() {
    return HasFlag(enabledAds(), Interstitial) && (Utils::isEditor() || Engine::Device::isMobile());
}

}
