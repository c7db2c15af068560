/*
 * Drives the banner through scene changes, dialogs, fullscreen ads and direct calls, and checks
 * after each whether it is on screen. The tests mostly start a manager, go to a scene, change one
 * thing and ask ShowsNext, which lets frames pass before it looks, so asking also moves the game
 * on. The rest check where the banner lies, which node a touch near it hits, and how rules of one
 * class are told apart.
 */
#include "ads/banner/banner_lifecycle.h"
#include "ads/banner/banner_listener.h"
#include "ads_test.h"
#include "engine/input/picking.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "framework/views/ordered_views_manager.h"

using namespace Engine;
using namespace Testing;
using namespace testing;
using Zelk::SceneLoader;

namespace {

class Banner : public AdsTest {
protected:
    // With an interstitial at hand a scene change could wait for it to be closed. With no fill the
    // transitions end by themselves.
    Banner() { network->loadErrors[AdKind::Interstitial] = AdError::NoFill; }

    /// After the frame that a change takes.
    static bool ShowsNext() {
        RunFrames(2);
        return IsShown("Test Banner");
    }
};

TEST_F(Banner, ShowsInFiveGamesOnceTheyHaveFadedIn) {
    StartWithManager();
    std::vector<Scenes> shown;
    for (const Scenes scene : EnumValues<Scenes>()) {
        if (scene == Scenes::None || scene == Scenes::NewAdsDemo || scene == Scenes::AllScenes) continue;
        SceneLoader::SwitchToScene(scene);
        RunUntil([] { return !SceneLoader::IsLoadingLevel(); });
        // Loading is over here but the fade is not, so there must be no banner yet, even in a
        // scene that will have one. The second that runs next lets the fade end.
        EXPECT_FALSE(ShowsNext());
        Run(1);
        if (ShowsNext()) shown.push_back(scene);
    }
    using enum Scenes;
    // The match is exact and in the order of the enum: a sixth scene with a banner fails as much
    // as a missing one.
    EXPECT_THAT(shown, ElementsAre(MiniGame1, MiniGame5, MiniGame8, MiniGame9, MiniGame11));
}

TEST_F(Banner, AppearsWhenTheManagerComesAfterTheScene) {
    Start();
    GoTo(Scenes::MiniGame1);
    // The scene's wish for a banner is kept while there is no manager to fulfil it: visible is
    // already true, but the size is zero and no node exists until the manager has come.
    EXPECT_TRUE(AdsManager::GetBannerVisible());
    EXPECT_EQ(AdsManager::GetBannerSizeInPX(), Vec2(0));
    EXPECT_FALSE(ShowsNext());
    Run(2);
    EXPECT_TRUE(ShowsNext());
}

TEST_F(Banner, GivesWayToDialogsAndFullscreenAds) {
    struct Dialog : Object, Zelk::IOrderedView {
        void OnVisibilityChanged(bool) override {}
    } dialog;
    StartWithManager();
    GoTo(Scenes::MiniGame5);

    Zelk::OrderedViewsManager::AddView(dialog, -5);
    EXPECT_FALSE(ShowsNext());
    Zelk::OrderedViewsManager::RemoveView(dialog);
    EXPECT_TRUE(ShowsNext());

    AdsManager::ShowRewardedVideoAd();
    EXPECT_FALSE(ShowsNext());
    CloseAd();
    EXPECT_TRUE(ShowsNext());
}

TEST_F(Banner, TwoRulesOfOneClassAreOneRuleToTheFadesAndTheViews) {
    struct Rule final : Zelk::ADS::Core::BaseBannerLifecycle {};
    using Zelk::OrderedViewsManager, Zelk::ServiceFade;
    StartWithManager();
    // Walks the views from the top down and counts those that are a Rule.
    const auto views = [] {
        int rules = 0;
        for (auto node = OrderedViewsManager::topNode(); node; node = node->down())
            rules += bool(node->value().As<Rule>());
        return rules;
    };
    Rule first, second;
    // Nothing here registers the rules, so constructing one does, and the second does not displace
    // the first.
    EXPECT_EQ(ServiceFade::FindReceiver<Rule>().get(), &first);
    OrderedViewsManager::AddView(first, 3);
    OrderedViewsManager::AddView(second, 3);
    EXPECT_EQ(views(), 1);
    // Removing the second takes out the entry made with the first, since they are matched by class
    // and not by address.
    OrderedViewsManager::RemoveView(second);
    EXPECT_EQ(views(), 0);
    ServiceFade::RemoveReceiver(second);
    EXPECT_FALSE(ServiceFade::FindReceiver<Rule>());

    // The game's rule taking over from one of its own class still hears the fades.
    AdsManager::SetBannerLifecycle(std::make_shared<Zelk::ADS::SmallBannerLifecycle>());
    GoTo(Scenes::MiniGame5);
    EXPECT_TRUE(ShowsNext());
    GoTo(Scenes::Levels);
    EXPECT_FALSE(ShowsNext());
}

TEST_F(Banner, OverridesLastUntilTheNextFade) {
    StartWithManager();
    SceneLoader::OverrideBannerSettings(std::nullopt, BannerPosition::TopLeft);
    // The override sets only the place. No banner appears until one is asked for.
    EXPECT_FALSE(ShowsNext());
    AdsManager::ShowSmallBanner();
    EXPECT_TRUE(ShowsNext());
    // A banner at the top has its lower edge at 640, so y counts upwards from the bottom of the
    // screen.
    EXPECT_THAT(Get<RectTransform>("Test Banner/Banner")->screenRect().min, IsNear(Vec2(0, 640), 1));

    GoTo(Scenes::MiniGame5);
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
    AdsManager::HideSmallBanner();
    EXPECT_FALSE(ShowsNext());
    // Going to the scene that is already current still fades, which is enough to undo the hiding.
    GoTo(Scenes::MiniGame5);
    EXPECT_TRUE(ShowsNext());
}

TEST_F(Banner, TakesTheTouchesRoundItAndStaysLow) {
    StartWithManager();
    GoTo(Scenes::MiniGame1);
    // The result of the pick is used unchecked, so each point must hit something. The toy, 30
    // units wide and high, fills the view to ensure that.
    const auto touched = [](float y) { return PickNode(InWorld({0, y}).pixels)->name; };

    for (const Size& size : {Size(1280, 720), Size(1024, 768), Size(1600, 720)}) {
        Screen::SetSize(size.x, size.y);
        RunFrames(2);
        // The view ends at y = -5, so these points lie 0.8 and 1.3 units above its lower edge. The
        // top of the guard must fall between them at each screen size.
        EXPECT_EQ(touched(-4.2f), "Banner Guard");
        EXPECT_EQ(touched(-3.7f), "Toy");
        EXPECT_TRUE(Canvas::Swallows(InWorld({0, -4.2f}).pixels));
    }

    network->loadErrors[AdKind::Banner] = AdError::NoConnection;
    EXPECT_FALSE(ShowsNext());
    EXPECT_EQ(touched(-5), "Toy");
    EXPECT_EQ(touched(-4.5f), "Toy");

    const auto guard = Get<Zelk::ADS::Core::BannerPannelCollider>("Banner Guard");
    // An ad of 6 by 1 units gets a box 0.2 larger both ways. Its centre is half the ad's height
    // above the node at -5, so the box reaches from -5.1 to -3.9.
    guard->BannerUpdated(Vec2(6, 1) * Camera::main()->pixelsPerUnit(), {0.5f, 0});
    EXPECT_THAT(guard->node().Get<BoxCollider>()->size, IsNear(Vec2(6.2f, 1.2f)));
    EXPECT_THAT(guard->node().Get<BoxCollider>()->offset, IsNear(Vec2(0, 0.5f)));
    EXPECT_THAT(guard->node().position(), IsNear(Vec3(0, -5, 0)));
}

TEST_F(Banner, ASceneMayManageItByItself) {
    // Takes the place of the bare scene of this name. MiniGame2 has no banner by the usual rule,
    // so the one seen comes from SceneBanner.
    AddContent("MiniGame2.scene.yaml", "nodes: [{name: Own, SceneBanner: {position: TopRight}}]");
    StartWithManager();
    GoTo(Scenes::MiniGame2);
    EXPECT_TRUE(ShowsNext());
    EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopRight);
    GoTo(Scenes::Levels);
    EXPECT_FALSE(ShowsNext());
}

}
