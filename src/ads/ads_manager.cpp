/*
 * Builds the ad mediation and wires it to the rest of the game. CreateManager settles privacy and
 * the enabled kinds, builds the main mediator, subscribes to it and only then lets the banner rule
 * act. When no mediator can be built it stops before subscribing, and queries answer from an empty
 * current. Changes of the enabled kinds and of the sound setting arrive as events from AdsInterop
 * and are passed on to the mediation.
 */
#include "ads/ads_manager.h"

#include "ads/last_page_ad.h"
#include "engine/platform/preferences.h"
#include "engine/services/ad_mediation.h"
#include "framework/runtime/awake_static.h"
#include "framework/runtime/delayed_call_handler.h"
#include "framework/utils/editor.h"

namespace Zelk {

using ADS::Core::AdsInterop;
using Engine::AdMediation;
using Engine::AdSettings;

namespace {

/// Game seconds: the main menu opens without waiting for ads.
constexpr float creationDelay = 5;

/// The players are children, so nothing about them may be used or sold.
void ApplySettings(AdSettings& settings) {
    AdMediation::RestartInterstitialInterval();
    settings.eventsOnMainThread = true;
    settings.collectsAnalytics = true;
    settings.interstitialMayReplaceVideo = true;
    settings.consent = AdSettings::Consent::Denied;
    settings.privacy = AdSettings::Privacy::OptedOutOfSale;
    settings.muted = AdsInterop::muteSounds();
}

/// Empty when it cannot be built, and the game goes on without it.
Ref<Engine::AdMediator> TryBuild(const Engine::AdMediatorOptions& options) {
    // Missing ad support is an ordinary outcome and shows up only in debug mode; any other
    // standard exception is logged as an error.
    try {
        return AdMediation::Build(options);
    } catch (const Engine::AdsNotSupported& exception) {
        AdsManager::Log(exception.what());
    } catch (const std::exception& exception) {
        AdsManager::LogError(exception.what());
    }
    return nullptr;
}

}

void AdsManager::AwakeManager() {
    AwakeStatic::Done();
    if (Utils::isEditor())
        CreateManager();
    else
        DelayedCallHandler::DelayedCallScaled(&CreateManager, creationDelay, true);
}

void AdsManager::CreateManager() {
    AdSettings& settings = AdMediation::settings();
    ApplySettings(settings);

    Engine::AdMediatorOptions options = AdMediation::DefaultOptions();
    // The size is taken out of the options and kept for CreateBannerView. A size set beforehand
    // wins, then the suggested one, then Banner: with nothing set and None suggested, the result
    // is Banner.
    const BannerSize suggested = std::exchange(options.bannerSize, BannerSize::None);
    if (bannerSize == BannerSize::None) bannerSize = suggested == BannerSize::None ? BannerSize::Banner : suggested;

    const auto allowed = static_cast<AdTypeFlags>(settings.allowedKinds);
    const AdTypeFlags enabled = AdsInterop::InitAndGetAd(allowed, AdTypeFlags::None);
    options.kinds = static_cast<Engine::AdKindMask>(enabled & allowed);
    options.extras = {{"dataProcessing", "LDU_1_1000"},
                      {"advertiserTracking", settings.consent == AdSettings::Consent::Accepted ? "1" : "0"}};
    current = TryBuild(options);
    // The steps below and the handlers they subscribe use current unchecked, so nothing may be
    // subscribed before this test.
    if (!current) return;

    AdsInterop::OnEnabledAdsChanged.Add(&CallEnabledAdsChanged);
    AdsInterop::OnMuteSoundsChanged.Add(&CallMuteSoundsChanged);
    CreateBannerView();
    ListenToFullscreenAds();
    current->showsOnAppReturn = true;
    if (enabled != AdTypeFlags::None && !settings.testMode) LastPageAd::Init();

    RefreshSmallBannerForCurrentScene();
    // A banner that was wanted already has had its one notice of being on top, before there was a view to show.
    if (GetBannerVisible()) bannerView->SetActive(true);

    // The second mediator is for the case where no kind is enabled, and it needs an id of its own:
    // managerIndex 1 counts from zero, so a single id is not enough.
    if (settings.managerIds.size() < 2 || enabled != AdTypeFlags::None) return;
    options.kinds = MaskOf(AdKind::Interstitial);
    options.managerIndex = 1;
    options.extras.clear();
    promo = TryBuild(options);
    if (promo) ListenToPromo();
}

bool AdsManager::IsAdsProcessing(AdKind type) {
    return current && current->IsEnabled(type);
}

bool AdsManager::IsAdReady(AdKind type) {
    // This matches ShowInternal, which grants the reward without an ad in this case, so the answer
    // does not depend on a mediator.
    if (type == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
    return current && current->IsReady(type);
}

std::string AdsManager::GetInfoLastActiveAd(AdKind type) {
    return Engine::Preferences::GetString(lastNetworkPrefs + EnumName(type));
}

double AdsManager::GetTotalRevenue(AdTypeFlags) {
    LogError("Total revenue calculation is disabled by default. "
             "To use this feature, you need to add COLLECT_ADS_REVENUE definition.");
    return 0;
}

void AdsManager::ResetLastInterstitialTime() {
    Log("Reset delay for next show Interstitial");
    AdMediation::RestartInterstitialInterval();
}

// For network Net and creative 42 this stores Net(42), and plain Net when there is no creative.
// GetInfoLastActiveAd reads the same key, so the two must build it alike.
void AdsManager::SaveOpennedAd(const Engine::AdImpression& impression) {
    const std::string creative = impression.creativeId.empty() ? "" : '(' + impression.creativeId + ')';
    Engine::Preferences::SetString(lastNetworkPrefs + EnumName(impression.kind), impression.network + creative);
}

namespace {

/// A set of flags as a list of its names ("Small, Interstitial"), a value with a name of its own by that name, and
/// bits that have none as a number.
std::string FlagNames(ADS::AdTypeFlags flags) {
    const auto named = Engine::EnumValues<ADS::AdTypeFlags>();
    if (std::ranges::find(named, flags) != named.end()) return Engine::EnumName(flags);
    int left = static_cast<int>(flags);
    std::vector<std::string> names;
    // Walking from the back meets later values first, and a matched value gives up its bits, so a
    // combined flag listed after its parts is named once and its parts are not repeated. Inserting
    // at the front restores the listed order.
    for (auto flag = named.rbegin(); flag != named.rend(); ++flag) {
        const int bits = static_cast<int>(*flag);
        if (bits == 0 || (left & bits) != bits) continue;
        names.insert(names.begin(), Engine::EnumName(*flag));
        left &= ~bits;
    }
    // One bit without a name turns the whole answer into the number, the named bits included.
    return left == 0 ? fmt::format("{}", fmt::join(names, ", ")) : std::to_string(static_cast<int>(flags));
}

}

void AdsManager::CallEnabledAdsChanged(AdTypeFlags flags) {
    Log("Call Enabled Ads Changed to " + FlagNames(flags));
    current->SetEnabled(AdKind::Banner, HasFlag(flags, AdTypeFlags::Small));
    current->SetEnabled(AdKind::Interstitial, HasFlag(flags, AdTypeFlags::Interstitial));
    current->SetEnabled(AdKind::Rewarded, HasFlag(flags, AdTypeFlags::Rewarded));
    OnAdsEnabled.Invoke(AdsInterop::AllowAdditionalAd());
}

void AdsManager::CallMuteSoundsChanged(bool mute) {
    Log(fmt::format("Call Mute Sounds Changed to {}", mute ? "True" : "False"));
    AdMediation::settings().muted = mute;
}

void AdsManager::Log(const std::string& message) {
    if (AdMediation::settings().debugMode) Engine::Log::Info(log_tag() + message);
}

void AdsManager::Log(const std::string& message, const Engine::Object& target) {
    Log(Engine::ShortTypeName(typeid(target)) + ' ' + message);
}

std::string AdsManager::log_tag() {
    return Utils::isEditor() ? "<b><color=#22b5b0>[Ads]</color></b> " : "[Ads] ";
}

}
