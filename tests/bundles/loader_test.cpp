/*
 * Runs LoadAssetBundle against a scripted local server and checks what it hands on, after how
 * long, with which requests, events and logged errors, and what is left in the cache. A test sets
 * up replies, settings, platform and reachability first, then starts a loader and runs frames
 * until the callback is heard. Downloads are covered from retries, timeouts and the backup server
 * to the prompts for a missing package or network; local packages are read without the server. The
 * callback is expected once per load, with an empty package on failure.
 */
#include "bundles/bundles_test.h"
#include "bundles/load_asset_bundle.h"
#include "engine/platform/packages.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/views/network_prompts.h"
#include "framework/views/warning_panel.h"

using namespace testing;
using namespace Zelk::AssetBundles;
using Engine::Device;
using Engine::PackageCache;

namespace {

class LoaderTest : public Testing::BundlesTest {
protected:
    // The base constructor has run by now, so Pack can be used here.
    LoaderTest() { package = Pack({{"hello.txt", "hi"}}); }

    /// Starts a loader of the address and records what it hands on.
    std::shared_ptr<LoadAssetBundle> Start(const std::string& path, int attempts = 3) {
        auto loader = std::make_shared<LoadAssetBundle>(server.Url(path));
        // The attempts are repeats after the first request: 3 allow four requests in all, 0 just
        // one.
        loader->AllowRestartAfterError(attempts).OnComplete({this, [this](Package arrived) {
                                                                 ++deliveries;
                                                                 delivered = arrived;
                                                             }});
        // Comes last, once the attempts and the callback are set. Many tests drop the returned
        // pointer, and the load still runs to its end.
        loader->LoadAsync();
        return loader;
    }

    float UntilDelivered(float limit = 120) {
        // Waits on the count and not on `delivered`, because a failed load also calls back, with
        // an empty package.
        return RunUntil([this] { return deliveries > 0; }, limit);
    }

    std::string package;
    int deliveries = 0;
    Package delivered;
};

TEST_F(LoaderTest, ServerErrorsAreRetriedEveryThreeSecondsThenTheCachedCopyServesOffline) {
    server.ServeInTurn("/main/russian.locale", {{.status = 500}, {.status = 500}, {.status = 500}, {.body = package}});
    Start("/main/russian.locale");
    const float seconds = UntilDelivered();
    // Three failures each cost a wait of three seconds, 3 * 3 = 9; the fourth request succeeds.
    EXPECT_NEAR(seconds, 9, 0.5);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->Read("hello.txt"), "hi");
    // The same error came three times but is reported as an event once, while the log below
    // receives it every time.
    EXPECT_THAT(downloadEvents, ElementsAre("Started", "HTTP 500|Code:500", "Done"));
    EXPECT_THAT(log.TakeErrors(), Each(HasSubstr("Load error: HTTP 500|Code:500")));
    EXPECT_THAT(server.requests(), SizeIs(4));

    // Offline now: the same version comes from the cache, with no wait and no request.
    Device::SetReachability(Engine::Reachability::NotReachable);
    // The second load adds to the same counters, so they start afresh.
    deliveries = 0;
    downloadEvents.clear();
    Start("/main/russian.locale");
    // Three frames leave no room for a retry wait, so the package must have come straight from the
    // cache.
    RunFrames(3);
    EXPECT_EQ(deliveries, 1);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->Read("hello.txt"), "hi");
    EXPECT_THAT(downloadEvents, IsEmpty());
    // Still the four requests of the first load.
    EXPECT_THAT(server.requests(), SizeIs(4));
}

TEST_F(LoaderTest, AFreshVersionReplacesTheOldOneInTheCache) {
    // Version 6 is older than the 7 in the fixture's settings, so it must not be served in place
    // of the download.
    PackageCache::Store("russian.locale", PackageHash::FromLast(6), package);
    server.Serve("/main/russian.locale", {.body = package});
    Start("/main/russian.locale");
    UntilDelivered();
    EXPECT_THAT(PackageCache::CachedVersions("russian.locale"), ElementsAre(PackageHash::FromLast(7)));
}

// One way for a download to go wrong, and how many requests the loader should make before it gives
// up.
struct Failure {
    std::string name;
    std::vector<Testing::HttpsServer::Reply> replies;
    std::size_t requests;
};

TEST_F(LoaderTest, EveryFailureEndsWithNothingDeliveredAndNothingCached) {
    // With Start's default of three repeats, each row expects 1 + 3 = 4 requests. The last two
    // rows arrive as complete replies, so only a look at the content can turn them down.
    const std::vector<Failure> failures{
        {"server error", {{.status = 503}}, 4},
        {"broken connection", {{.body = package, .breakAfter = package.size() / 2}}, 4},
        {"chunked stream cut off", {{.body = package, .breakAfter = package.size() / 2, .chunked = true}}, 4},
        {"truncated package", {{.body = package.substr(0, package.size() - 7)}}, 4},
        {"not a package", {{.body = "<html>Sign in</html>"}}, 4},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        // The row's position in the vector gives it a path of its own, "/main/0.locale" and so on,
        // which lets its requests be counted apart from those of other rows. It relies on the loop
        // variable being a reference into the vector.
        const std::string path = "/main/" + std::to_string(&failure - failures.data()) + ".locale";
        server.ServeInTurn(path, failure.replies);
        deliveries = 0;
        delivered = Package{};
        const auto loader = Start(path);
        UntilDelivered();
        // Two more frames would bring a second, unwanted delivery to light.
        RunFrames(2);
        EXPECT_EQ(deliveries, 1);
        EXPECT_FALSE(delivered);
        // A load that failed for good still counts as done, so code that waits on the loader does
        // not wait forever.
        EXPECT_TRUE(loader->isDone());
        EXPECT_EQ(std::ranges::count_if(server.requests(), [&](const auto& r) { return r.target == path; }),
                  failure.requests);
        EXPECT_THAT(CachedFiles(), IsEmpty());
        log.TakeErrors();
    }
}

TEST_F(LoaderTest, APackageShorterThanItsAnnouncedLengthCountsAsAnError) {
    // Chunked, so the client takes the stream as whole; only the stale length says that bytes are missing.
    const std::string length = std::to_string(package.size() + 100);
    server.Serve("/main/russian.locale", {.body = package, .headers = {{"Content-Length", length}}, .chunked = true});
    Start("/main/russian.locale");
    // One request and three repeats with three waits between them make 9 seconds, as with a server
    // error.
    EXPECT_NEAR(UntilDelivered(30), 9, 0.5) << "three attempts, three seconds apart";
    EXPECT_FALSE(delivered);
    EXPECT_THAT(server.requests(), SizeIs(4));
    // Each attempt says so, and the error, being the same each time, is sent once.
    EXPECT_THAT(downloadEvents, ElementsAre("Started", "Not fully downloaded", "Not fully downloaded",
                                            "Not fully downloaded", "Not fully downloaded", "Not fully downloaded"));
    // The log holds one error for each of the four requests; the events above have one entry more,
    // for the error sent once.
    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(4), Each(HasSubstr("Load error: Not fully downloaded"))));
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(LoaderTest, TheRetryWaitRunsInRealTimeWhileTheGameIsPaused) {
    // At scale 0 scaled time stands still, so a wait measured in it would never end.
    Time::SetScale(0);
    server.ServeInTurn("/main/russian.locale", {{.status = 500}, {.body = package}});
    Start("/main/russian.locale");
    // One failure, one wait of three seconds.
    EXPECT_NEAR(UntilDelivered(20), 3, 0.5);
    EXPECT_TRUE(delivered);
    log.TakeErrors();
}

TEST_F(LoaderTest, AStalledDownloadIsAbortedAfterThirtyFiveSeconds) {
    // Ten bytes arrive and then nothing more, so the download has begun but makes no progress.
    server.Serve("/main/russian.locale", {.body = package, .stallAfter = 10});
    // Without repeats, the time measured is that of a single request.
    Start("/main/russian.locale", 0);
    EXPECT_NEAR(UntilDelivered(), 35, 1);
    EXPECT_FALSE(delivered);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Load error: Timeout")));
    server.Release();
}

TEST_F(LoaderTest, AServerThatNeverAnswersIsGivenUpAfterThirtySeconds) {
    // Here not even the start of a reply comes, which has a shorter limit of its own, 30 seconds
    // against 35 for a stalled download.
    server.Serve("/main/russian.locale", {.body = package, .silent = true});
    Start("/main/russian.locale", 0);
    EXPECT_NEAR(UntilDelivered(), 30, 1);
    EXPECT_FALSE(delivered);
    // Code 0 stands where the HTTP status would be, as no reply has come.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Load error: Request timeout|Code:0")));
    server.Release();
}

TEST_F(LoaderTest, TheBackupServerTakesOverAtTheFirstErrorForTheRestOfTheRun) {
    // Has to be set before the load, as the first error already looks for a backup.
    bundlesSettings().global_bundle_storage_alernativePath = server.Url("/backup/");
    server.Serve("/main/russian.locale", {.status = 500});
    server.Serve("/backup/russian.locale", {.body = package});
    server.Serve("/backup/english.locale", {.body = package});
    Start("/main/russian.locale", 0);
    // With 0 repeats allowed a second request is still made, so changing the server is not counted
    // as one.
    EXPECT_LT(UntilDelivered(), 1) << "the switch costs no attempt and no wait";
    EXPECT_TRUE(delivered);

    delivered = Package{};
    deliveries = 0;
    // A new loader, still given the main address, goes to the backup: the switch outlasts the
    // loader that made it.
    Start("/main/english.locale", 0);
    UntilDelivered();
    EXPECT_TRUE(delivered);
    // The list is exact: the English package was not asked for at the main server first.
    EXPECT_THAT(server.requests(),
                ElementsAre(Field(&Testing::HttpsServer::Request::target, "/main/russian.locale"),
                            Field(&Testing::HttpsServer::Request::target, "/backup/russian.locale"),
                            Field(&Testing::HttpsServer::Request::target, "/backup/english.locale")));
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Change server from: ")));
}

TEST_F(LoaderTest, AnEmptyStorageRootNeverSwitchesToTheBackup) {
    bundlesSettings().global_bundle_storage_alernativePath = server.Url("/backup/");
    // With the root empty, the backup set above must stay unused.
    settings().global_bundle_storage_path = "";
    server.Serve("/main/russian.locale", {.status = 500});
    Start("/main/russian.locale", 1);
    UntilDelivered(30);
    EXPECT_FALSE(delivered);
    // The first request and its one repeat. A switch would have cost no attempt and so shown up as
    // a further request.
    EXPECT_EQ(server.requests().size(), 2);
    log.TakeErrors();
}

TEST_F(LoaderTest, AMissingPackageAsksForAnUpdateAndEndsOnceThePromptIsClosed) {
    // What happens after a 404 depends on the platform, as the next two tests show.
    Device::SetPlatform(Engine::Platform::IOS);
    server.Serve("/main/russian.locale", {.status = 404});
    Start("/main/russian.locale");
    RunUntil([] { return Zelk::WarningPanel::IsShown(); }, 10);
    // The loader must not finish behind the open prompt, however long the player takes.
    Run(5);
    EXPECT_EQ(deliveries, 0);
    // Stands in for the player closing the prompt.
    Zelk::WarningPanel::Hide();
    Run(2);
    EXPECT_EQ(deliveries, 1);
    EXPECT_FALSE(delivered);
    // Only the beginning is compared, as the rest of the event holds the address.
    EXPECT_THAT(downloadEvents, Contains(StartsWith("Not found https://")));
}

TEST_F(LoaderTest, OnAndroidTheUpdatePromptHoldsTheLoad) {
    // No platform is set here, so the fixture's default applies.
    server.Serve("/main/russian.locale", {.status = 404});
    Start("/main/russian.locale");
    RunUntil([] { return Zelk::WarningPanel::IsShown(); }, 10);
    Zelk::WarningPanel::Hide();
    Run(5);
    // Unlike on iOS, closing the prompt does not end the load: five seconds later the callback has
    // still not been heard.
    EXPECT_EQ(deliveries, 0);
}

TEST_F(LoaderTest, OnADesktopAMissingPackageEndsAtOnce) {
    Device::SetPlatform(Engine::Platform::WindowsPlayer);
    server.Serve("/main/russian.locale", {.status = 404});
    Start("/main/russian.locale");
    // Less than one three-second wait, so a missing package is not retried here.
    EXPECT_LT(UntilDelivered(10), 1);
    EXPECT_FALSE(Zelk::WarningPanel::IsShown());
}

TEST_F(LoaderTest, OfflineWithoutTheNetworkWaitSkipsTheLoad) {
    Device::SetReachability(Engine::Reachability::NotReachable);
    auto loader = std::make_shared<LoadAssetBundle>(server.Url("/main/russian.locale"));
    // Start offers no way to set this option, so the loader is put together by hand.
    loader->SetWaitNetworkReachable(false).OnComplete({this, [this](Package) { ++deliveries; }});
    loader->LoadAsync();
    RunFrames(2);
    // Skipping still calls back, so whoever waits for the load can carry on.
    EXPECT_EQ(deliveries, 1);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(LoaderTest, ADisposedLoaderDeliversNothingAndLeavesNoNotice) {
    for (const std::string name : {"MainMenu", "Game"})
        AddContent(name + ".scene.yaml", "nodes: [{name: Ear, AudioListener: {}}]");
    Engine::World::Load("MainMenu");
    // The reply stops after ten bytes and keeps the download open while the test changes the
    // network.
    server.Serve("/main/russian.locale", {.body = package, .stallAfter = 10});
    auto loader = std::make_shared<LoadAssetBundle>(server.Url("/main/russian.locale"));
    loader->OnComplete({this, [this](Package) { ++deliveries; }});
    loader->LoadForNextScene();
    Zelk::SceneManagement::SceneLoaderBase::SwitchToScene("Game");
    // The network may go only once the request has arrived; earlier, the loader would wait without
    // having started a download.
    RunUntil([&] { return !server.requests().empty(); }, 10);
    Device::SetReachability(Engine::Reachability::NotReachable);
    RunUntil([] { return Zelk::WarningPanel::IsShown(); }, 5);
    // Disposal has to do two things: silence the callback and take down the notice that the loader
    // put up.
    loader->Dispose();
    // Gives a late callback or a lingering notice a second to show itself.
    Run(1);
    EXPECT_EQ(deliveries, 0);
    EXPECT_FALSE(Zelk::WarningPanel::IsShown());
    server.Release();
}

}

namespace {

TEST_F(LoaderTest, OfflineDuringASceneChangeTheWaitIsShownUntilTheNetworkIsBack) {
    for (const std::string name : {"MainMenu", "Game"})
        AddContent(name + ".scene.yaml", "nodes: [{name: Ear, AudioListener: {}}]");
    Engine::World::Load("MainMenu");
    server.Serve("/main/russian.locale", {.body = package});
    // Set before the load begins, so not even a first request goes out.
    Device::SetReachability(Engine::Reachability::NotReachable);
    auto loader = std::make_shared<LoadAssetBundle>(server.Url("/main/russian.locale"));
    loader->OnComplete({this, [this](Package arrived) { delivered = arrived; }});
    // Ties the load to the scene change started next, which is why it comes before SwitchToScene.
    loader->LoadForNextScene();
    Zelk::SceneManagement::SceneLoaderBase::SwitchToScene("Game");
    RunUntil([] { return Zelk::WarningPanel::IsShown(); }, 10);
    // The wait goes on for as long as the network is gone, and no request is tried meanwhile.
    Run(5);
    EXPECT_THAT(server.requests(), IsEmpty());

    Device::SetReachability(Engine::Reachability::LocalAreaNetwork);
    // The end of the scene change is awaited, and the package must have arrived by then.
    RunUntil([] { return !Zelk::SceneManagement::SceneLoaderBase::IsLoadingLevel(); }, 20);
    EXPECT_TRUE(delivered);
    EXPECT_EQ(Zelk::SceneManagement::SceneLoaderBase::GetCurrentSceneName(), "Game");
}

}

namespace {

TEST_F(LoaderTest, ALocalPackageIsReadAtOnceOrInTheNextFrame) {
    const auto folder = Engine::Files::cacheFolder().parent_path() / "streaming";
    Engine::Files::SetStreamingFolder(folder);
    // The first address below is relative and is looked up under the streaming folder; the second
    // names the same file in full.
    Bake::WriteFile(folder / "AndroidBundles/english.locale", package);

    for (const std::string& address : std::vector<std::string>{"AndroidBundles/english.locale",
                                                               (folder / "AndroidBundles/english.locale").string()}) {
        SCOPED_TRACE(address);
        auto loader = std::make_shared<LoadAssetBundle>(address);
        std::vector<Package> heard;
        // Load calls back before it returns, so the lambda can refer to the local list without an
        // owner to guard it.
        loader->OnComplete({Engine::unowned, [&](Package arrived) { heard.push_back(arrived); }});
        const Package read = loader->Load();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Read("hello.txt"), "hi");
        // The listener hears the very package that Load returns, and hears it once.
        EXPECT_THAT(heard, ElementsAre(read));
        EXPECT_TRUE(loader->isDone());
        EXPECT_FALSE(loader->OnLoadDone) << "its listeners are dropped";
    }

    auto missing = std::make_shared<LoadAssetBundle>("AndroidBundles/french.locale");
    int heard = 0;
    // Adds one only for an empty package, so a count of 1 means that the failure was announced.
    missing->OnComplete({Engine::unowned, [&](Package arrived) { heard += !arrived; }});
    EXPECT_FALSE(missing->Load());
    EXPECT_EQ(heard, 1);

    // The same file through the loading routine: no request, no download events.
    auto routine = std::make_shared<LoadAssetBundle>("AndroidBundles/english.locale");
    routine->OnComplete({this, [this](Package arrived) {
                             ++deliveries;
                             delivered = arrived;
                         }});
    routine->LoadAsync();
    // The routine does not call back from within LoadAsync, even for a local file, so callers may
    // finish their own setup first.
    EXPECT_EQ(deliveries, 0);
    RunFrames(2);
    EXPECT_EQ(deliveries, 1);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->Read("hello.txt"), "hi");
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(downloadEvents, IsEmpty());
}

/// Whether some text on the screen reads so.
bool Shows(const std::string& words) {
    bool found = false;
    // The walk leaves out inactive nodes, so hidden text does not count as shown.
    for (const auto& root : Engine::World::roots())
        root->Walk(Engine::Inactive::Skip, [&](const Engine::Node& node) {
            const auto text = node.Get<Engine::Text>();
            // Once true, `found` stays true through the remaining roots. Nodes without a text give
            // null and are passed over.
            found = found || (text && text->text == words);
            return !found;
        });
    return found;
}

TEST_F(LoaderTest, TheServerWaitNoticeIsShownOnceAndHidden) {
    AddContent("Game.scene.yaml", "nodes: [{name: Ear, AudioListener: {}}]");
    Engine::World::Load("Game");
    // The load itself is not started; only the handling of the notice is put to work.
    LoadAssetBundle loader(server.Url("/main/russian.locale"));
    // Asking to hide a notice that was never shown must change nothing.
    loader.HandleWaitServerConnection(false);
    EXPECT_FALSE(Zelk::WarningPanel::IsShown());

    loader.HandleWaitServerConnection();
    RunFrames(2);
    ASSERT_TRUE(loader.server_panel);
    // Kept to tell later whether the second request put up another panel in place of this one.
    const auto shown = loader.server_panel;
    Run(1);
    EXPECT_TRUE(Shows(Zelk::WaitAllowInternet::LangTextWaitNetworcConnection()));
    loader.HandleWaitServerConnection();
    EXPECT_EQ(loader.server_panel, shown) << "one notice at a time";

    loader.HandleWaitServerConnection(false);
    // The loader lets go of the panel at once, while the panel on the screen is given two seconds
    // to disappear.
    EXPECT_FALSE(loader.server_panel);
    Run(2);
    EXPECT_FALSE(Zelk::WarningPanel::IsShown());
}

}
