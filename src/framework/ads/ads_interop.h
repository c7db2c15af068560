#pragma once

#include "framework/runtime/safe_event.h"

namespace Zelk::ADS {

enum class AdTypeFlags { None = 0, Small = 1, Interstitial = 2, Rewarded = 4, Native = 8, Everything = 15 };

constexpr AdTypeFlags operator|(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr AdTypeFlags operator&(AdTypeFlags a, AdTypeFlags b) {
    return static_cast<AdTypeFlags>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr bool HasFlag(AdTypeFlags mask, AdTypeFlags flag) {
    return (mask & flag) == flag;
}

namespace Core {

/// What the ads module and the rest of the game share, so that nothing below that module depends on it.
class AdsInterop {
public:
    static constexpr const char* enabledAdTypesInPrefs = "typesadsavailable";

    static inline SafeEvent<AdTypeFlags> OnEnabledAdsChanged;
    static inline SafeEvent<bool> OnMuteSoundsChanged;
    /// Raised at every set, changed or not: a transition waits for it even when no ad could be shown.
    static inline SafeEvent<bool> OnFullscreenAdVisibilityChanged;

    /// Takes the ads module's configuration, and answers the types that are enabled under it.
    static AdTypeFlags InitAndGetAd(AdTypeFlags supportedAds, AdTypeFlags minimumAds);

    /// The player's setting, kept between runs; always within the supported types and including the minimum.
    static AdTypeFlags enabledAds() { return masks().enabled; }
    static void SetEnabledAds(AdTypeFlags value);
    static AdTypeFlags supportedAds() { return masks().supported; }
    static void SetSupportedAds(AdTypeFlags value) { masks().supported = value; }
    static AdTypeFlags minimumAds() { return masks().minimum; }
    static void SetMinimumAds(AdTypeFlags value) { masks().minimum = value; }

    static bool muteSounds() { return muteSoundsField; }
    static void SetMuteSounds(bool mute);
    static bool isFullscreenAdVisible() { return fullscreenAdVisibleField; }
    static void SetFullscreenAdVisible(bool visible);

    static bool AllowAdditionalAd();

private:
    struct Masks {
        AdTypeFlags supported;
        AdTypeFlags minimum;
        AdTypeFlags enabled;
    };

    /// Made on first use, since the preferences cannot be read before the program has started.
    static Masks& masks();

    static inline bool muteSoundsField = false;
    static inline bool fullscreenAdVisibleField = false;
};

}

}
