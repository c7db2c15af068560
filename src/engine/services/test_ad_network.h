#pragma once

#include "engine/services/ad_network.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Engine {

/// Draws labelled stand-ins from the templates under "TestAds/", to try a game's ads without any real ones.
class TestAdNetwork final : public AdNetwork {
public:
    /// Makes it the network, with no interval: a tester wants to see an ad at every chance.
    static std::shared_ptr<TestAdNetwork> Install();

    // Ways to make it fail.
    Action onConnect;
    std::map<AdKind, AdError> loadErrors;
    std::optional<std::string> showError;

    std::string name() const override { return "TestAds"; }
    void Connect(const AdMediatorOptions&) override { onConnect(); }
    std::optional<AdError> LoadError(AdKind kind) const override;
    void ShowFullscreen(AdKind kind, const LastPageCard& lastPage, Reports reports) override;
    AdImpression ShowBanner(Rect place) override;
    void MoveBanner(Rect place) override;
    void HideBanner() override;

private:
    AdImpression Impression(AdKind kind);

    Ref<Node> banner;
    int served = 0;
};

/// A full-screen stand-in: an interstitial, or a video that ends on the last-page card. It can be closed at any time.
class TestAdScreen final : public Component {
public:
    void Open(AdKind kind, const LastPageCard& card, AdNetwork::Reports reports);

    void Describe(Fields& field) override;

private:
    Routine PlayVideo();
    void Click();
    void Close();

    Ref<Node> interstitialPage;
    Ref<Node> videoPage;
    Ref<Node> lastPage;
    Ref<Image> progress;
    Ref<Text> headline;
    Ref<Text> adText;
    float videoSeconds = 5;

    AdNetwork::Reports reports;
    std::string link;
};

}
