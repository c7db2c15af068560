/*
 * Builds the ads block of the testers' menu and keeps its status lines up to date. OnCreateMenu
 * makes the one panel, which lays out buttons, toggles and three lines for each kind of ad, then
 * subscribes to the ads manager and the mediator. From there the events drive the text: a handler
 * picks the AdFormat of its kind, and that rewrites its line. The panel changes shared settings
 * while it is open, so OnClosedMenu has to run to put the interstitial interval back and take the
 * handlers off.
 */
#include "ads/hidden_menu_ads_extension.h"

#include "ads/ads_manager.h"
#include "engine/services/ad_mediation.h"
#include "framework/runtime/delayed_call_handler.h"

namespace Zelk {

using namespace Engine;

namespace {

// This test and the shift by 3 in ChangeBannerSide hold only while the enum keeps its three top
// places at 0 to 2 and the matching bottom ones three higher.
bool IsBottom(BannerPosition position) {
    return int(position) > 2;
}

}

// The status lines

void HiddenMenuAdsExtension::AdFormat::Set(const Ref<Text>& line, std::string text) {
    // A format whose lines have not been made yet drops the text and still keeps its flags.
    if (line) line->text = std::move(text);
}

void HiddenMenuAdsExtension::AdFormat::OnLoaded() {
    Set(adReadyInfo, type + " Ad: Ready");
}

void HiddenMenuAdsExtension::AdFormat::OnLoadFailed(const std::string& error) {
    Set(adReadyInfo, type + " Ad laod error: " + error);
}

void HiddenMenuAdsExtension::AdFormat::OnShown() {
    // Cleared here and not on closing, so a completion counts only for the ad now on screen.
    completeCalled = false;
    shownSinceClose = true;
    Set(adStatus, type + " Ad: Visible");
}

void HiddenMenuAdsExtension::AdFormat::OnShowFailed(const std::string& error) {
    failedSinceClose = true;
    Set(adStatus, type + " Ad Show failed: " + error);
}

void HiddenMenuAdsExtension::AdFormat::OnClick() {
    Set(adStatus, type + " Ad: Clicked");
}

void HiddenMenuAdsExtension::AdFormat::OnCompleted() {
    completeCalled = true;
    // A completion is proof of a show too, so the close that follows reads as a success even if no
    // shown event came before it.
    shownSinceClose = true;
    Set(adStatus, type + " Ad: Completed");
}

void HiddenMenuAdsExtension::AdFormat::OnClosed() {
    // Both flags are read and cleared together, so the next close is judged only by what happens
    // after this one. For type "Rewarded", shown, completed and closed gives "Rewarded Ad:
    // Impression and Completed"; a second close right after it finds nothing shown and reads as a
    // failure.
    const bool shown = std::exchange(shownSinceClose, false);
    const bool failed = std::exchange(failedSinceClose, false);
    if (!shown) {
        // A failure already written says more than this.
        if (!failed) Set(adStatus, type + " Ad Show failed: nothing was shown");
        return;
    }
    Set(adStatus, type + (completeCalled ? " Ad: Impression and Completed" : " Ad: Successful Impression"));
}

void HiddenMenuAdsExtension::AdFormat::UpdateLastNetwork(const std::string& network) {
    Set(lastAdNetwork, network.empty() ? "Last " + type + " information not found" : "Last " + type + ": " + network);
}

// The extensions

HiddenMenuAdsExtension::HiddenMenuAdsExtension() : CanvasConstructor("AdsManager") {}

void HiddenMenuAdsExtension::AddAdsInfo(std::string& builder) {
    const AdSettings& settings = AdMediation::settings();
    builder += fmt::format(
        "{}: <b>{}</b>|Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|Consent:<b>{}</b>\n",
        AdMediation::name, AdMediation::version, EnumName(settings.audience), settings.interstitialInterval,
        settings.bannerRefreshInterval, EnumName(settings.consent));
}

void HiddenMenuAdsExtension::AddDebugModeToggle(const Transform& parent) {
    // The switch works on the shared settings and not on a panel, so it needs no instance and its
    // value outlasts the menu.
    AddToggle(parent, "Debug Ads", AdMediation::settings().debugMode,
              [](ChangeToggle&, bool on) { AdMediation::settings().debugMode = on; });
}

float HiddenMenuAdsExtension::OnCreateMenu(const Transform& parent, float contentHeight) {
    // The panel must outlive this call, because the buttons and events are bound to it; instance
    // owns it until the menu closes.
    instance = std::make_unique<HiddenMenuAdsExtension>();
    return instance->OnCreateMenuInstance(parent, contentHeight);
}

void HiddenMenuAdsExtension::OnClosedMenu() {
    if (!instance) return;
    // The clean-up needs the saved interval and the subscribed objects, so it runs before the
    // panel is destroyed. A close without an open panel does nothing.
    instance->OnClosedInstance();
    instance.reset();
}

Ref<Text> HiddenMenuAdsExtension::AddStatusLine(const Transform& parent, float y) {
    // The caller counts y downwards from the top of the parent, where the line is anchored, so the
    // offset takes the opposite sign.
    const Ref<Text> line = AddText(parent, {0.05f, 1, 1, 1}, {0, -y, 0, lineHeight}, 0.5f, 1);
    line->color = Color::white;
    line->alignment = Align::MiddleLeft;
    line->maxSize = 26;
    return line;
}

float HiddenMenuAdsExtension::OnCreateMenuInstance(const Transform& parent, float contentHeight) {
    // A failed build must not cost the tester the whole menu. The panel goes on with an empty
    // adManager: the formats then start as "unknown" and Subscribe leaves the mediator's events
    // out.
    try {
        adManager = AdMediation::Build(AdMediation::DefaultOptions());
    } catch (const std::exception& e) {
        AdsManager::LogWarning(fmt::format("The ads panel has no manager: {}", e.what()));
    }
    contentRect = parent;
    if (const Ref<Node> view = parent->node().parent()) {
        const auto viewRect = view->Get<RectTransform>();
        viewRect->SetAnchors({viewRect->anchorMin().x, bannerBand}, viewRect->anchorMax());
    }
    // Needs contentRect, which is set above; without it the call returns at once and the view
    // keeps its place.
    RefreshParentViewForBannerPosition(IsBottom(AdsManager::GetAdPos()));

    float y = contentHeight;
    const Ref<Text> title = AddText("- - - ADS - - -", parent, lineHeight, y);
    title->color = Color::white;
    y += lineHeight;

    const Transform shows = AddHorizontal(parent, rowHeight, y);
    AddButton(shows, "Interstitial", Action(this, &HiddenMenuAdsExtension::OnShowInterstitial));
    AddButton(shows, "Rewarded", Action(this, &HiddenMenuAdsExtension::OnShowRewarded));
    AddToggle(shows, "Small Banner", AdsManager::GetBannerVisible(), {this, &HiddenMenuAdsExtension::OnToggledBanner});
    y += rowHeight;

    const Transform places = AddHorizontal(parent, rowHeight, y);
    // Kept in a field because the three Move methods read the side from this toggle.
    bannerDownToggle = AddToggle(places, "Ad Bot|Top", IsBottom(AdsManager::GetAdPos()),
                                 {this, &HiddenMenuAdsExtension::ChangeBannerSide});
    AddButton(places, "Ad Left", Action(this, &HiddenMenuAdsExtension::MoveBannerLeft));
    AddButton(places, "Ad Center", Action(this, &HiddenMenuAdsExtension::MoveBannerCenter));
    AddButton(places, "Ad Right", Action(this, &HiddenMenuAdsExtension::MoveBannerRight));
    y += rowHeight;

    const Transform tools = AddHorizontal(parent, rowHeight, y);
    // One button for each configured manager. The index is captured by value, so each button opens
    // its own manager and not the last one counted.
    for (int i = 0; i < std::ssize(AdMediation::settings().managerIds); ++i)
        AddButton(tools, fmt::format("Open Debugger {}", i), Action(this, [this, i] { OpenMediationDebugger(i); }));
    AddButton(tools, "ValidateAd", [] { AdMediation::ValidateIntegration(); });
    y += rowHeight;

    // The interval is swapped for 0 and the old value is held here until OnClosedInstance writes
    // it back.
    interstiitalInterval = std::exchange(AdMediation::settings().interstitialInterval, 0);

    for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
        AdFormat& each = format(kind);
        // Starts from a blank format, so no flag from earlier events colours the first close. The
        // lines are made next, before anything is written to them.
        each = AdFormat();
        each.type = EnumName(kind);
        each.lastAdNetwork = AddStatusLine(parent, y);
        each.adReadyInfo = AddStatusLine(parent, y + lineHeight);
        each.adStatus = AddStatusLine(parent, y + 2 * lineHeight);
        y += 3 * lineHeight;
        // An ad that finished loading before the panel opened will not report it again here, so
        // the first state is asked for. The reason for an ad not being ready isn't known at this
        // point.
        if (adManager && adManager->IsReady(kind))
            each.OnLoaded();
        else
            each.OnLoadFailed("unknown");
        UpdateLastInfo(kind);
    }
    // Comes last, so that the handlers find their lines in place.
    Subscribe(true);
    return y;
}

// One list serves both directions, so a handler added here is also removed on closing. A new event
// belongs in this list, not in a separate pair of calls.
void HiddenMenuAdsExtension::Subscribe(bool on) {
    const auto follow = [on](auto& event, auto* owner, auto method) {
        if (on)
            event.Add(owner, method);
        else
            event.Remove(owner, method);
    };
    using Self = HiddenMenuAdsExtension;
    // These events belong to the AdsManager class and outlast the panel, so closing has to take
    // the handlers off.
    follow(AdsManager::OnBannerShown, this, &Self::OnBannerShown);
    follow(AdsManager::OnBannerHidden, this, &Self::OnBannerHidden);
    follow(AdsManager::OnInterstitialShown, this, &Self::OnInterstitialShown);
    follow(AdsManager::OnInterstitialClosed, this, &Self::OnInterstitialClosed);
    follow(AdsManager::OnRewardedShown, this, &Self::OnRewardedShown);
    follow(AdsManager::OnRewardedComplete, this, &Self::OnRewardedCompleted);
    follow(AdsManager::OnRewardedClosed, this, &Self::OnRewardedClosed);
    if (!adManager) return;
    follow(adManager->OnLoaded, this, &Self::Manager_OnLoadedAd);
    follow(adManager->OnFailedToLoad, this, &Self::Manager_OnFailedToLoadAd);
    follow(adManager->interstitial.OnFailedToShow, this, &Self::OnInterstitialFailed);
    follow(adManager->interstitial.OnClicked, this, &Self::OnInterstitialClicked);
    follow(adManager->rewarded.OnFailedToShow, this, &Self::OnRewardedFailed);
    follow(adManager->rewarded.OnClicked, this, &Self::OnRewardedClicked);
    // The view is fetched only when subscribing. Removal uses the stored one, so the handlers come
    // off the same object they were put on. A size of None is replaced by Banner, to ask for a
    // view that has a size.
    if (on)
        bannerView =
            adManager->Banner(AdsManager::bannerSize == BannerSize::None ? BannerSize::Banner : AdsManager::bannerSize);
    if (bannerView) {
        follow(bannerView->OnLoaded, this, &Self::OnBannerLoaded);
        follow(bannerView->OnFailed, this, &Self::OnBannerFailed);
    }
}

void HiddenMenuAdsExtension::OnBannerFailed(BannerView&, AdError error) {
    format(AdKind::Banner).OnLoadFailed(Engine::MessageOf(error));
}

void HiddenMenuAdsExtension::OnClosedInstance() {
    AdMediation::settings().interstitialInterval = interstiitalInterval;
    Subscribe(false);
    AdsManager::ResetLastInterstitialTime();
    // The delayed callback is a static method, so it can still run when this panel is gone.
    DelayedCallHandler::DelayedCallScaled(&AdsManager::RefreshSmallBannerForCurrentScene, 1, true);
    if (baseObject) baseObject->Destroy();
}

// The controls

void HiddenMenuAdsExtension::OnShowInterstitial() {
    if (baseObject) baseObject->SetActive(false);
    // Added before the show call, so that a close reported during that call is not missed.
    // OnInterstitialClosed is a separate subscription that writes the status line; this one brings
    // the menu back.
    AdsManager::OnInterstitialClosed.Add(this, &HiddenMenuAdsExtension::OnFullScreenAdClosed);
    AdsManager::ShowInterstitial();
}

void HiddenMenuAdsExtension::OnFullScreenAdClosed() {
    if (baseObject) baseObject->SetActive(true);
    // Serves one show only; the next press of the button adds it again.
    AdsManager::OnInterstitialClosed.Remove(this, &HiddenMenuAdsExtension::OnFullScreenAdClosed);
    UpdateLastInfo(AdKind::Interstitial);
}

void HiddenMenuAdsExtension::OnShowRewarded() {
    if (baseObject) baseObject->SetActive(false);
    // The rewarded ad reports through these two callbacks instead of a closed event, and both end
    // in OnRewardedrResult, which brings the menu back.
    AdsManager::ShowRewardedAd(Action(this, &HiddenMenuAdsExtension::OnRewardedSuccses),
                               Action(this, &HiddenMenuAdsExtension::OnRewardedFail));
}

void HiddenMenuAdsExtension::OnRewardedrResult(const std::string& result) {
    if (baseObject) baseObject->SetActive(true);
    // The outcome goes in front of the network, as in "Last Rewarded: Success" and then the info.
    // The text is therefore never empty, and the "information not found" wording cannot appear
    // from here.
    format(AdKind::Rewarded).UpdateLastNetwork(result + " " + AdsManager::GetInfoLastActiveAd(AdKind::Rewarded));
}

void HiddenMenuAdsExtension::OnToggledBanner(ChangeToggle&, bool isEnabled) {
    // A toggle that already agrees with the banner must not show or hide it a second time.
    if (isEnabled == AdsManager::GetBannerVisible()) return;
    if (isEnabled)
        AdsManager::ShowSmallBanner();
    else
        AdsManager::HideSmallBanner();
}

void HiddenMenuAdsExtension::ChangeBannerSide(ChangeToggle&, bool toBotSide) {
    const BannerPosition position = AdsManager::GetAdPos();
    // The guard keeps the shift in range: top place 1 becomes 4 and goes back to 1, but shifting 4
    // down again would give 7.
    if (toBotSide == IsBottom(position)) return;
    AdsManager::SetBannerPosition(BannerPosition(int(position) + (toBotSide ? 3 : -3)));
    RefreshParentViewForBannerPosition(toBotSide);
}

void HiddenMenuAdsExtension::MoveBannerLeft() {
    // The side comes from the toggle and only the column from the button. Without a toggle the
    // banner goes to the top.
    const bool bottom = bannerDownToggle && bannerDownToggle->isOn();
    AdsManager::SetBannerPosition(bottom ? BannerPosition::BottomLeft : BannerPosition::TopLeft);
}

void HiddenMenuAdsExtension::MoveBannerCenter() {
    const bool bottom = bannerDownToggle && bannerDownToggle->isOn();
    AdsManager::SetBannerPosition(bottom ? BannerPosition::BottomCenter : BannerPosition::TopCenter);
}

void HiddenMenuAdsExtension::MoveBannerRight() {
    const bool bottom = bannerDownToggle && bannerDownToggle->isOn();
    AdsManager::SetBannerPosition(bottom ? BannerPosition::BottomRight : BannerPosition::TopRight);
}

void HiddenMenuAdsExtension::OpenMediationDebugger(int managerIndex) {
    try {
        // Builds a manager for the chosen index and leaves adManager as it is. A failure is logged
        // and the panel stays usable.
        auto options = AdMediation::DefaultOptions();
        options.managerIndex = managerIndex;
        if (const Ref<AdMediator> manager = AdMediation::Build(options)) manager->OpenDebugger();
    } catch (const std::exception& e) {
        AdsManager::LogWarning(fmt::format("No debugger for manager {}: {}", managerIndex, e.what()));
    }
}

void HiddenMenuAdsExtension::RefreshParentViewForBannerPosition(bool bottom) {
    if (!contentRect) return;
    const Ref<Node> view = contentRect->node().parent();
    if (!view) return;
    const auto rect = view->Get<RectTransform>();
    // Only the vertical anchors move. With a band of 0.17 the view spans 0.17 to 1 above a bottom
    // banner, and 0 to 0.83 below a top one.
    rect->SetAnchors({rect->anchorMin().x, bottom ? bannerBand : 0},
                     {rect->anchorMax().x, bottom ? 1 : 1 - bannerBand});
}

void HiddenMenuAdsExtension::UpdateLastInfo(AdKind type) {
    format(type).UpdateLastNetwork(AdsManager::GetInfoLastActiveAd(type));
}

}
