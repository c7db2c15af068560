/*
 * Tests the package manager and the scene components that show or use packages. Entries are taken
 * from the settings by index, given scripted server replies, and then loaded by a scene change, in
 * the background or by a direct call. The request list tells a real download from a package that
 * was already at hand. Some view tests put a loader or an opened package straight into the entry
 * and need no server. Settings and entry fields are changed before the call or scene load that
 * reads them.
 */
#include "bundles/bundle_views.h"
#include "bundles/bundles_settings.h"
#include "bundles/bundles_test.h"
#include "bundles/main_manifest.h"
#include "engine/graphics/texture.h"
#include "engine/platform/packages.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "support/touching.h"

using namespace testing;
using namespace Zelk::AssetBundles;
using Loader = Zelk::SceneManagement::SceneLoaderBase;
using Engine::PackageCache;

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
        // Replies are used in turn, so the first request for this path gets the first reply and a
        // repeated one the next. The returned path is what RequestsFor compares with.
        const std::string path = entry.ToString().substr(server.Url().size());
        server.ServeInTurn(path, std::move(replies));
        return path;
    }

    // Compares the whole request target, so requests for other packages or the manifest are not
    // counted.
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

// The other tests lean on these defaults: index 0 is the localized package, index 1 is not, and
// the manifest is off unless a test turns it on. The localized entry is found by its bare postfix,
// although its name includes the language.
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
    // Set before PrepareLoaders, which reads the entries to decide what belongs to which scene.
    // Preparing alone loads nothing.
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
    // Shop is also on the entry's list, so the package stays in memory and is not fetched again.
    EXPECT_EQ(RequestsFor(path), 1);
    // MainMenu is not on the list, and with unloadOnOtherScenes set the entry gives up its package
    // there.
    Go("MainMenu");
    EXPECT_FALSE(entry.isLoaded());
    EXPECT_FALSE(entry.TryLoadAsset("hello.txt", text));
}

TEST_F(ManagerTest, BackgroundPackagesComeOneAtATime) {
    ManagedBundle& first = *BundlesManager::GetBundle(0);
    ManagedBundle& second = *BundlesManager::GetBundle(1);
    first.awakePrepare = second.awakePrepare = true;
    // The first package stalls after 5 bytes and so keeps the queue busy until Release.
    const std::string firstPath = Serve(first, {{.body = package, .stallAfter = 5}});
    const std::string secondPath = Serve(second, {{.body = package}});
    BundlesManager::PrepareNext(nullptr);
    RunUntil([&] { return RequestsFor(firstPath) == 1; }, 10);
    // Gives the manager time to ask for the second package, so that the zero below means it is
    // waiting its turn.
    Run(1);
    EXPECT_EQ(RequestsFor(secondPath), 0);
    server.Release();
    RunUntil([&] { return second.isLoaded(); }, 20);
    EXPECT_TRUE(first.isLoaded());
}

TEST_F(ManagerTest, AFailedLoaderIsReplacedSoTheNextRequestIsHeard) {
    // Each way of starting a load is tried, since any of them could hold on to a loader that has
    // already failed and would never answer again.
    const std::vector<std::pair<std::string, std::function<void(ManagedBundle&)>>> starts{
        {"LoadAsync", [](ManagedBundle& entry) { entry.LoadAsync(); }},
        {"LoadForNextScene", [](ManagedBundle& entry) { entry.LoadForNextScene(); }},
        {"LoadOnZeroScene", [](ManagedBundle& entry) { entry.LoadOnZeroScene(); }},
    };
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        ManagedBundle& entry = *BundlesManager::GetBundle(1);
        // The previous round ended with the package in memory and in the cache. Either would
        // satisfy the load without a request, and the scripted failure would never be met.
        entry.Dispose();
        PackageCache::ClearAllCachedVersions("nonlanguage.locale");
        // With no restarts allowed, a single status 500 is a final failure, which leaves the good
        // reply for the second start.
        entry.allowRestartAfterErrorAttemts = 0;
        Serve(entry, {{.status = 500}, {.body = package}});
        int failures = 0;
        // Adds one only when the load ends with no package.
        entry.OnNextLoad({Engine::unowned, [&](Package arrived) { failures += !arrived; }});
        start(entry);
        // A load tied to the next scene needs a real change of scene, so the target is always the
        // one not showing: MainMenu goes to Game, then Shop, then Game again.
        Go(Loader::GetCurrentSceneName() == "Game" ? "Shop" : "Game");
        RunUntil([&] { return failures == 1; }, 20);
        log.TakeErrors();

        Package second;
        entry.OnNextLoad({Engine::unowned, [&](Package arrived) { second = arrived; }});
        start(entry);
        Go(Loader::GetCurrentSceneName() == "Game" ? "Shop" : "Game");
        RunUntil([&] { return second != nullptr; }, 20);
        EXPECT_TRUE(entry.isLoaded());
        // Still 1, so the second start brought no further failure.
        EXPECT_EQ(failures, 1);
    }
}

// The folder part is dropped from the name: "sounds/extra.pack" gives "extra.pack", the same as
// the plain postfix. Creating the loader must not change that, while the full address keeps the
// folder.
TEST_F(ManagerTest, ANameIsTheFileNameOfItsAddressOrPostfix) {
    ManagedBundle entry(Zelk::PathInfo("main", "sounds/extra.pack"), false);
    EXPECT_EQ(entry.name(), "extra.pack");
    ManagedBundle plain(Zelk::PathInfo("main", "extra.pack"), false);
    EXPECT_EQ(plain.name(), "extra.pack");
    entry.GetLoader();
    EXPECT_EQ(entry.name(), "extra.pack");
    EXPECT_THAT(entry.ToString(), EndsWith("/sounds/extra.pack"));
}

TEST_F(ManagerTest, PackagesSwitchedOffLeaveNoSettingsAndNoOffers) {
    settings().asset_bundle_storage_enabled = false;
    EXPECT_EQ(BundlesManager::settings(), nullptr);
    EXPECT_EQ(BundlesManager::CountBundles(), 0);
    // With packages off there are no settings to read, so startup has to cope with a null and send
    // nothing.
    BundlesManager::StaticAwake();
    Run(1);
    EXPECT_THAT(server.requests(), IsEmpty());
}

}

namespace {

/// A loader that is as far as the test says.
struct SteppedLoader final : LoadAssetBundle {
    SteppedLoader() : LoadAssetBundle("stepped.locale") {}
    // Replaces the real download progress, so a test can set any share and see what the view makes
    // of it.
    float progress() const override { return share; }
    float share = 0;
};

TEST_F(ManagerTest, TheProgressViewShowsWholePercentsAndABlankAtTheEnd) {
    const auto loader = std::make_shared<SteppedLoader>();
    // The loader is put on the entry before the scene loads, so the view finds it from its first
    // frame.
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
    // 0.374 is 37.4 percent: the label shows the whole part, "37%", while the bar keeps the exact
    // share.
    loader->share = 0.374f;
    RunFrames(2);
    EXPECT_EQ(text(), "37%");
    EXPECT_FLOAT_EQ(Get<Engine::Image>("Canvas/Bar")->fillAmount, 0.374f);
    // A finished load shows a single blank instead of "100%".
    loader->share = 1;
    RunFrames(2);
    EXPECT_EQ(text(), " ");
    // Takes the fake loader off the entry so that it does not outlast the test.
    BundlesManager::GetBundle(1)->loader = nullptr;
}

// Only the components go. The node stays and can still be asked for them, which is how their
// absence is checked.
TEST_F(ManagerTest, ViewsRemoveThemselvesWhilePackagesAreOff) {
    settings().asset_bundle_storage_enabled = false;
    LoadScene("using: [Zelk.AssetBundles]\nnodes: [{name: View, BundleLoadingProgress: {bundle: 1}, "
              "UpdateAssetBundlesButton: {}}]");
    RunFrames(2);
    EXPECT_FALSE(NodeAt("View")->Get<BundleLoadingProgress>());
    EXPECT_FALSE(NodeAt("View")->Get<UpdateAssetBundlesButton>());
}

}

namespace {

// A square of one colour whose side length marks which version of the package a sprite came from.
Engine::Bitmap Plain(int side, Engine::Color color) {
    return Engine::Bitmap({side, side}, color);
}

TEST_F(ManagerTest, AnImageTakesItsSpriteFromThePackageAndFollowsTheLanguageWhileOn) {
    ManagedBundle& entry = *BundlesManager::GetBundle(0);
    // Builds and opens a package directly, without server or cache. The widths 2, 3 and 4 tell the
    // three versions apart.
    const auto open = [&](int side) {
        return Engine::Package::Open(Pack({{"flag.png", Plain(side, Engine::Color::red).EncodePng()}}), "x.locale");
    };
    // In place before the scene loads, because the sprite is expected right after loading, with no
    // frames run.
    entry.bundle = open(2);
    LoadScene(R"(
using: [Zelk.AssetBundles]
nodes:
  - name: Canvas
    Canvas: {}
    children:
      - {name: Flag, Image: {}, ImageFromBundle: {sprite_name: flag.png, bundle: 0}}
      - {name: Missing, Image: {}, ImageFromBundle: {sprite_name: none.png, bundle: 0}}
)");
    // A missing sprite reads as width 0, which matches none of the versions.
    const auto side = [] {
        const auto& sprite = Get<Engine::Image>("Canvas/Flag")->sprite;
        return sprite ? sprite->texture()->width() : 0;
    };
    EXPECT_EQ(side(), 2);
    EXPECT_EQ(Get<Engine::Image>("Canvas/Flag")->sprite->texture()->pixels().GetPixel(1, 1), Engine::Color::red);
    EXPECT_FALSE(Get<Engine::Image>("Canvas/Missing")->sprite);

    // The new package is set before the event, so the image finds it when it reads its sprite
    // again.
    entry.bundle = open(3);
    Zelk::LocalizationManager::OnLanguageLoaded.Invoke(Language::Russian);
    EXPECT_EQ(side(), 3) << "a language package follows the language";

    // A switched-off image ignores the event and keeps width 3. Switching it on makes it read the
    // package again, so a change missed in the meantime is caught up.
    NodeAt("Canvas/Flag")->SetActive(false);
    entry.bundle = open(4);
    Zelk::LocalizationManager::OnLanguageLoaded.Invoke(Language::English);
    EXPECT_EQ(side(), 3) << "not while it is off";
    NodeAt("Canvas/Flag")->SetActive(true);
    EXPECT_EQ(side(), 4);
    entry.bundle = nullptr;
}

TEST_F(ManagerTest, TheUpdateButtonFetchesTheNewVersionsAndReloadsTheSceneOnce) {
    bundlesSettings().manifest_state = ManifestLogic::CheckAll;
    // The argument becomes the last digit of the hash, so "1" and "2" describe two versions of the
    // same package.
    const auto manifest = [&](const std::string& last) {
        return Pack(
            {{"AssetBundleManifest", R"({"nonlanguage.locale": "0000000000000000000000000000000)" + last + R"("})"}});
    };
    const std::string manifestPath = LoadManifestBundle::GetMainManifestURL().substr(server.Url().size());
    // The first manifest answers the explicit request below and the second answers the button.
    server.ServeInTurn(manifestPath, {{.body = manifest("1")}, {.body = manifest("2")}});
    AddContent("Game.scene.yaml", R"(
using: [Zelk.AssetBundles]
nodes:
  - {name: Ear, AudioListener: {}}
  - name: Canvas
    Canvas: {}
    children:
      - {name: Update, RectTransform: {sizeDelta: [300, 200]}, Image: {}, UpdateAssetBundlesButton: {}}
)");
    Go("Game");
    // The first manifest has to be loaded before the package is, so that the button later has an
    // older version to replace.
    MainManifest::GetManifest({Engine::unowned, [](Manifest) {}});
    RunUntil([] { return MainManifest::GetState() == MainManifest::State::Loaded; }, 10);

    ManagedBundle& entry = *BundlesManager::GetBundle(1);
    const std::string path =
        Serve(entry, {{.body = Pack({{"hello.txt", "old"}})}, {.body = Pack({{"hello.txt", "new"}})}});
    BundlesManager::LoadAsync(1, {Engine::unowned, [](Package) {}});
    RunUntil([&] { return entry.isLoaded(); }, 10);
    std::string text;
    EXPECT_TRUE(entry.TryLoadAsset("hello.txt", text));
    EXPECT_EQ(text, "old");

    // The scene reloads under the same name, so the name cannot show that it happened. This
    // reference turns empty when the old node is destroyed, and the test waits for that.
    const Engine::Ref<Engine::Node> before = NodeAt("Canvas/Update");
    Testing::Tap(before);
    Testing::Tap(before);
    RunUntil([&] { return !before; }, 20);
    RunUntil([] { return !Loader::IsLoadingLevel(); }, 20);
    EXPECT_EQ(Loader::GetCurrentSceneName(), "Game");
    EXPECT_TRUE(entry.TryLoadAsset("hello.txt", text));
    EXPECT_EQ(text, "new");
    EXPECT_EQ(entry.loadedBundle()->name(), "nonlanguage.locale");
    EXPECT_EQ(RequestsFor(manifestPath), 2) << "the second tap did nothing";
    EXPECT_EQ(RequestsFor(path), 2);
    // The cache holds version 2 alone, so the update also removed the old copy.
    EXPECT_THAT(PackageCache::CachedVersions("nonlanguage.locale"), ElementsAre(PackageHash::FromLast(2)));
}

// The manifest is off here, so there are no newer versions to compare with. The very same package
// object must remain, and no scene load may start.
TEST_F(ManagerTest, WithoutAManifestTheHiddenMenuButtonReloadsNothing) {
    ManagedBundle& entry = *BundlesManager::GetBundle(1);
    Serve(entry, {{.body = package}});
    BundlesManager::LoadAsync(1, {Engine::unowned, [](Package) {}});
    RunUntil([&] { return entry.isLoaded(); }, 10);
    const Package first = entry.loadedBundle();
    BundlesManager::UpdateAndReloadAllBundles();
    Run(1);
    EXPECT_EQ(entry.loadedBundle(), first);
    EXPECT_FALSE(Loader::IsLoadingLevel());
}

}
