/*
 * These tests follow the mask of enabled ad types from its first value through narrowing, storage
 * and the events it raises, and then the two flags for full-screen ads and muted sound. Small is
 * bit 1 and Interstitial bit 2 in the stored number.
 */
#include "engine/platform/preferences.h"
#include "framework/ads/ads_interop.h"
#include "support/framework_test.h"

namespace {

using namespace Zelk::ADS;
using Core::AdsInterop;
using Engine::Preferences;
using testing::ElementsAre;
using enum AdTypeFlags;

using AdState = Testing::FrameworkTest;

TEST_F(AdState, AFirstRunEnablesEverythingUntilTheAdsModuleNarrowsIt) {
    std::vector<AdTypeFlags> raised;
    const Engine::Object listener;
    AdsInterop::OnEnabledAdsChanged.Add(&listener, [&](AdTypeFlags mask) { raised.push_back(mask); });
    EXPECT_EQ(AdsInterop::enabledAds(), Everything);
    EXPECT_FALSE(Preferences::HasKey("typesadsavailable"));

    AdsInterop::InitAndGetAd(Small | Interstitial, None);
    // Asking for everything is cut down to the two types given at the start, so the mask stays 3
    // and no event follows.
    AdsInterop::SetEnabledAds(Everything);
    EXPECT_EQ(Preferences::GetInt("typesadsavailable"), 3);

    AdsInterop::SetMinimumAds(Interstitial);
    // The minimum holds even against None: Interstitial remains, and this change is the second
    // event.
    AdsInterop::SetEnabledAds(None);
    EXPECT_THAT(raised, ElementsAre(Small | Interstitial, Interstitial));

    EXPECT_TRUE(AdsInterop::AllowAdditionalAd());
    Engine::Device::SetPlatform(Engine::Platform::LinuxPlayer);
    EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
}

TEST_F(AdState, TheStoredChoiceHolds) {
    Preferences::SetInt("typesadsavailable", 5);
    // The stored 5 and the offered 3 share only bit 1, which is Small.
    EXPECT_EQ(AdsInterop::InitAndGetAd(Small | Interstitial, None), Small);
}

TEST_F(AdState, TheFullScreenFlagIsRaisedAtEverySetAndMuteOnlyOnAChange) {
    std::string trace;
    const Engine::Object listener;
    AdsInterop::OnFullscreenAdVisibilityChanged.Add(&listener, [&] { trace += 'f'; });
    AdsInterop::OnMuteSoundsChanged.Add(&listener, [&] { trace += 'm'; });
    for (const bool value : {false, true, true}) {
        AdsInterop::SetFullscreenAdVisible(value);
        AdsInterop::SetMuteSounds(value);
    }
    // False raises f alone, the first true raises f and m, and the repeated true raises f alone.
    EXPECT_EQ(trace, "ffmf");
}

}
