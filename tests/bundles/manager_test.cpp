#include "bundles/bundle_views.h"
#include "bundles/bundles_settings.h"
#include "bundles/bundles_test.h"
#include "framework/scenes/scene_loader_base.h"

using namespace testing;
using namespace Zelk::AssetBundles;
using Loader = Zelk::SceneManagement::SceneLoaderBase;

namespace {

class ManagerTest : public Testing::BundlesTest {
protected:
    ManagerTest() {
        for (const std::string name : {"MainMenu", "Levels", "Game", "Shop"})
            AddContent(name + ".scene.yaml", "nodes: [{name: Ear, AudioListener: {}}]");
        Engine::World::Load("MainMenu");
        package = Pack({{"hello.txt", "hi"}});
    }

    /// The entry's address on the test server.
    std::string Serve(ManagedBundle& entry, std::vector<Testing::HttpsServer::Reply> replies) {
        const std::string path = entry.ToString().substr(server.Url().size());
        server.ServeInTurn(path, std::move(replies));
        return path;
    }

    std::size_t RequestsFor(const std::string& path) const {
        return std::ranges::count_if(server.requests(), [&](const auto& request) { return request.target == path; });
    }

    static void Go(const std::string& target) {
        Loader::SwitchToScene(target);
        RunUntil([] { return !Loader::IsLoadingLevel(); }, 20);
        Run(0.6f);
    }

    std::string package;
};

TEST_F(ManagerTest, TheShippedSettingsHoldTheTwoSoundPackages) {
    ASSERT_EQ(BundlesManager::CountBundles(), 2);
    EXPECT_TRUE(BundlesManager::GetBundle(0)->localized);
    EXPECT_EQ(BundlesManager::GetBundle(".locale"), BundlesManager::GetBundle(0));
    EXPECT_EQ(BundlesManager::GetBundle("nonlanguage.locale"), BundlesManager::GetBundle(1));
    EXPECT_EQ(BundlesManager::GetBundle(0)->name(), "english.locale");
    EXPECT_EQ(BundlesManager::settings()->manifest_state, ManifestLogic::Disabled);
}

TEST_F(ManagerTest, APackageForTwoScenesLoadsWithTheFirstAndLeavesWithTheOthers) {
    ManagedBundle& entry = *BundlesManager::GetBundle(1);
    entry.dependentScenesArray = {"Game", "Shop"};
    entry.unloadOnOtherScenes = true;
    const std::string path = Serve(entry, {{.body = package}});
    BundlesManager::PrepareLoaders(nullptr);
    EXPECT_FALSE(entry.isLoaded());

    Go("Game");
    ASSERT_TRUE(entry.isLoaded()) << "the transition waited for it";
    std::string text;
    EXPECT_TRUE(entry.TryLoadAsset("hello.txt", text));
    EXPECT_EQ(text, "hi");
    Go("Shop");
    EXPECT_TRUE(entry.isLoaded());
    EXPECT_EQ(RequestsFor(path), 1);
    Go("MainMenu");
    EXPECT_FALSE(entry.isLoaded());
    EXPECT_FALSE(entry.TryLoadAsset("hello.txt", text));
}

TEST_F(ManagerTest, BackgroundPackagesComeOneAtATime) {
    ManagedBundle& first = *BundlesManager::GetBundle(0);
    ManagedBundle& second = *BundlesManager::GetBundle(1);
    first.awakePrepare = second.awakePrepare = true;
    const std::string firstPath = Serve(first, {{.body = package, .stallAfter = 5}});
    const std::string secondPath = Serve(second, {{.body = package}});
    BundlesManager::PrepareNext(nullptr);
    RunUntil([&] { return RequestsFor(firstPath) == 1; }, 10);
    Run(1);
    EXPECT_EQ(RequestsFor(secondPath), 0);
    server.Release();
    RunUntil([&] { return second.isLoaded(); }, 20);
    EXPECT_TRUE(first.isLoaded());
}

TEST_F(ManagerTest, AFailedLoaderIsReplacedSoTheNextRequestIsHeard) {
    ManagedBundle& entry = *BundlesManager::GetBundle(1);
    Serve(entry, {{.status = 500}, {.body = package}});
    int failures = 0;
    entry.AllowRestartAfterError(0).OnNextLoad({Engine::unowned, [&](Package arrived) { failures += !arrived; }});
    entry.allowRestartAfterErrorAttemts = 0;
    entry.LoadAsync();
    RunUntil([&] { return failures == 1; }, 20);
    log.TakeErrors();

    Package second;
    BundlesManager::LoadAsync(1, {Engine::unowned, [&](Package arrived) { second = arrived; }});
    RunUntil([&] { return second != nullptr; }, 20);
    EXPECT_TRUE(entry.isLoaded());
}

TEST_F(ManagerTest, PackagesSwitchedOffLeaveNoSettingsAndNoOffers) {
    settings().asset_bundle_storage_enabled = false;
    EXPECT_EQ(BundlesManager::settings(), nullptr);
    EXPECT_EQ(BundlesManager::CountBundles(), 0);
    BundlesManager::StaticAwake();
    Run(1);
    EXPECT_THAT(server.requests(), IsEmpty());
}

}

namespace {

/// A loader that is as far as the test says.
struct SteppedLoader final : LoadAssetBundle {
    SteppedLoader() : LoadAssetBundle("stepped.locale") {}
    float progress() const override { return share; }
    float share = 0;
};

TEST_F(ManagerTest, TheProgressViewShowsWholePercentsAndABlankAtTheEnd) {
    const auto loader = std::make_shared<SteppedLoader>();
    BundlesManager::GetBundle(1)->loader = loader;
    LoadScene(R"(
using: [Zelk.AssetBundles]
nodes:
  - name: Canvas
    Canvas: {}
    children:
      - {name: Bar, Image: {}}
      - {name: Label, Text: {}}
      - {name: View, BundleLoadingProgress: {bundle: 1, progress: ../Bar, percent: ../Label}}
)");
    const auto text = [] { return Get<Engine::Text>("Canvas/Label")->text; };
    loader->share = 0.374f;
    RunFrames(2);
    EXPECT_EQ(text(), "37%");
    EXPECT_FLOAT_EQ(Get<Engine::Image>("Canvas/Bar")->fillAmount, 0.374f);
    loader->share = 1;
    RunFrames(2);
    EXPECT_EQ(text(), " ");
    BundlesManager::GetBundle(1)->loader = nullptr;
}

TEST_F(ManagerTest, ViewsRemoveThemselvesWhilePackagesAreOff) {
    settings().asset_bundle_storage_enabled = false;
    LoadScene("using: [Zelk.AssetBundles]\nnodes: [{name: View, BundleLoadingProgress: {bundle: 1}, "
              "UpdateAssetBundlesButton: {}}]");
    RunFrames(2);
    EXPECT_FALSE(NodeAt("View")->Get<BundleLoadingProgress>());
    EXPECT_FALSE(NodeAt("View")->Get<UpdateAssetBundlesButton>());
}

}
