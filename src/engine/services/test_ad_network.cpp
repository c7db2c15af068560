/*
 * Plays the part of an ad network with nodes made from templates. `TestAdNetwork` spawns them, or
 * answers with the failures it was given. A full-screen ad hands its `Reports` to a
 * `TestAdScreen`, which passes on the completion, clicks and closing, while the network itself
 * reports the opening.
 */
#include "engine/services/test_ad_network.h"

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/services/ad_mediation.h"

namespace Engine {

namespace {

Ref<Node> Spawn(const std::string& name) {
    const Ref<Node> node = Resources::LoadTemplate("TestAds/" + name)->Instantiate();
    node->KeepAcrossScenes();
    return node;
}

}

std::shared_ptr<TestAdNetwork> TestAdNetwork::Install() {
    const auto network = std::make_shared<TestAdNetwork>();
    AdMediation::SetNetwork(network);
    AdMediation::settings().interstitialInterval = 0;
    return network;
}

std::optional<AdError> TestAdNetwork::LoadError(AdKind kind) const {
    const auto found = loadErrors.find(kind);
    return found == loadErrors.end() ? std::nullopt : std::optional(found->second);
}

void TestAdNetwork::ShowFullscreen(AdKind kind, const LastPageCard& lastPage, Reports reports) {
    // Nothing is spawned after a failure, so neither `opened` nor `closed` follows it.
    if (showError) return reports.failed(*showError);
    // The screen gets a copy of the reports, because `opened` is still called from this one.
    Spawn("Fullscreen")->Get<TestAdScreen>()->Open(kind, lastPage, reports);
    reports.opened(Impression(kind));
}

AdImpression TestAdNetwork::ShowBanner(Rect place) {
    if (!banner) banner = Spawn("Banner");
    MoveBanner(place);
    return Impression(AdKind::Banner);
}

void TestAdNetwork::MoveBanner(Rect place) {
    const Vec2 screen = Screen::size();
    // Pixels become fractions of the screen: a banner from 576 to 1344 on a width of 1920 gets
    // anchors 0.3 and 0.7.
    banner->child(0).Get<RectTransform>()->SetAnchors(place.min / screen, place.max / screen);
}

void TestAdNetwork::HideBanner() {
    if (banner) banner->DestroyNow();
}

AdImpression TestAdNetwork::Impression(AdKind kind) {
    // Banners and full-screen ads share the counter, so the first ad served is "sample-1",
    // whatever its kind.
    return {kind, name(), fmt::format("sample-{}", ++served)};
}

void TestAdScreen::Open(AdKind kind, const LastPageCard& card, AdNetwork::Reports reports) {
    this->reports = std::move(reports);
    // Without a card the template's own words stay.
    if (!card.headline.empty()) {
        headline->text = card.headline;
        adText->text = card.adText;
        link = card.destinationURL;
    }
    if (kind == AdKind::Rewarded)
        StartRoutine(PlayVideo());
    else
        interstitialPage->SetActive(true);
}

Routine TestAdScreen::PlayVideo() {
    videoPage->SetActive(true);
    // With a duration of 0 the loop is skipped, and with it the division, and the last page comes
    // at once.
    for (float watched = 0; watched < videoSeconds; watched += Time::realDelta()) {
        progress->fillAmount = watched / videoSeconds;
        co_await NextFrame();
    }
    videoPage->SetActive(false);
    lastPage->SetActive(true);
    reports.completed();
}

void TestAdScreen::Click() {
    reports.clicked();
    // Every click is reported, but the link opens only from the last page, and only if a card gave
    // one.
    if (lastPage->isActive() && !link.empty()) Device::OpenUrl(link);
}

void TestAdScreen::Close() {
    // The member is emptied before the call, so a handler that leads back here cannot be run a
    // second time.
    std::exchange(reports, {}).closed();
    node().Destroy();
}

void TestAdScreen::Describe(Fields& field) {
    field("interstitialPage", interstitialPage);
    field("videoPage", videoPage);
    field("lastPage", lastPage);
    field("progress", progress);
    field("headline", headline);
    field("adText", adText);
    field("videoSeconds", videoSeconds);
    field.Method("Click", this, &TestAdScreen::Click);
    field.Method("Close", this, &TestAdScreen::Close);
}

}
