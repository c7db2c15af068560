/*
 * Drives the voice packages through download, cache, memory and language switches against a test
 * server. A case first registers the replies for the package addresses, then installs a storage
 * with Start, and usually changes scene, because clips from an arrived package are taken over
 * during a scene change. Bundle 0 has a different address for each language and bundle 1 holds the
 * sounds shared by both. The storage reports the outcome through its ready flag, loaded language
 * and sound map, while the server's request list shows whether the network was used.
 */
#include "audio/audio_controller.h"
#include "audio/module.h"
#include "bundles/bundles_test.h"
#include "bundles/localization_bundles.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "support/tones.h"

using namespace testing;
using namespace Zelk::AssetBundles;
using Engine::Device;
using Loader = Zelk::SceneManagement::SceneLoaderBase;
using Zelk::LocalizationManager;
using enum Language;

namespace {

class LocalizationBundlesTest : public Testing::BundlesTest {
protected:
    // The scenes are added before the world loads the first of them. The system language is
    // Russian, so a new storage starts by targeting Russian, and the cases treat English as the
    // language to switch to. Each package holds one clip with its own name, so a clip that plays
    // or is found in the map tells which package it came from.
    LocalizationBundlesTest() {
        Zelk::Audio::Register(registry());
        for (const std::string name : {"MainMenu", "Game", "Shop"})
            AddContent(name + ".scene.yaml", "nodes: [{name: Ear, AudioListener: {}}]");
        Engine::World::Load("MainMenu");
        Device::SetSystemLanguage("Russian");
        settings().available_languages = {English, Russian};
        shared = Pack({{"click.ogg", Testing::EncodeTones({{0.2f}})}});
        russian = Pack({{"voices/privet.ogg", Testing::EncodeTones({{0.5f}})}});
        english = Pack({{"voices/hello.ogg", Testing::EncodeTones({{0.5f}})}});
    }

    // Cuts the server's base address off the bundle's URL by length alone, leaving the path that
    // Serve expects. The URL must therefore begin with that base. The language matters for bundle
    // 0, while the cases ask for bundle 1 with the default None.
    std::string PathOf(int index, Language lang = None) const {
        return BundlesManager::GetBundle(index)->GetURL(lang).substr(server.Url().size());
    }

    // The local shared pointer ends with this call, so the returned reference is good only while
    // LocalizationManager holds the storage. A second call installs another storage, and from then
    // on the cases use just the newer reference.
    LocalizationBundles& Start() {
        auto storage = std::make_shared<LocalizationBundles>();
        LocalizationManager::Initialize(storage);
        return *storage;
    }

    // Waits for the transition to end, then runs a little longer so that work following the scene
    // change can finish before the checks.
    static void Go(const std::string& target) {
        Loader::SwitchToScene(target);
        RunUntil([] { return !Loader::IsLoadingLevel(); }, 60);
        Run(0.6f);
    }

    static bool Plays(const std::string& name) { return bool(AudioController::PlaySound(name, StreamGroup::VOICE)); }

    std::string shared, russian, english;
};

TEST_F(LocalizationBundlesTest, TheRussianVoicesArriveAsAPackageAndPlayAgainOfflineFromTheCache) {
    server.Serve(PathOf(1), {.body = shared});
    server.Serve(PathOf(0, Russian), {.body = russian});
    LocalizationBundles& storage = Start();
    // The target is already chosen when Start returns, before any package has arrived.
    EXPECT_EQ(storage.target_lang, Russian);
    Go("Game");
    EXPECT_TRUE(storage.IsLanguageReady());
    EXPECT_EQ(storage.GetLoadedLang(), Russian);
    EXPECT_TRUE(Plays("privet"));
    EXPECT_TRUE(Plays("click"));
    // One request for each package. The count is kept to prove later that the offline run added
    // none.
    const std::size_t requests = server.requests().size();
    EXPECT_EQ(requests, 2);

    // Another run, offline, with nothing in memory: both packages come from the cache.
    Device::SetReachability(Engine::Reachability::NotReachable);
    // Without disposing both bundles the new storage could take them from memory, and the cache
    // would go untested.
    BundlesManager::GetBundle(0)->Dispose();
    BundlesManager::GetBundle(1)->Dispose();
    LocalizationBundles& again = Start();
    Go("Shop");
    EXPECT_TRUE(again.IsLanguageReady());
    EXPECT_TRUE(Plays("privet"));
    EXPECT_TRUE(Plays("click"));
    EXPECT_EQ(server.requests().size(), requests);
}

TEST_F(LocalizationBundlesTest, ASwitchMidDownloadDeliversOnlyTheNewLanguage) {
    server.Serve(PathOf(1), {.body = shared});
    // The Russian reply stops after 10 bytes until Release, which keeps that download unfinished
    // while the language changes.
    server.Serve(PathOf(0, Russian), {.body = russian, .stallAfter = 10});
    server.Serve(PathOf(0, English), {.body = english});
    LocalizationBundles& storage = Start();
    std::vector<Language> targets;
    const Engine::Object listener;
    // The listener is added after Start has chosen Russian, so the list records just the later
    // change to English.
    storage.OnTargetChanged.Add({&listener, [&](Language lang) { targets.push_back(lang); }});
    // Waiting for a first request makes sure the switch comes after downloading has begun.
    RunUntil([&] { return !server.requests().empty(); }, 10);
    storage.InitLanguage(English);
    // Released after the switch, so the rest of the Russian package can still arrive and must not
    // reach the sound map.
    server.Release();
    Go("Game");
    Run(2);
    EXPECT_TRUE(storage.IsLanguageReady());
    EXPECT_EQ(storage.GetLoadedLang(), English);
    EXPECT_TRUE(storage.language_sounds.contains("hello"));
    EXPECT_FALSE(storage.language_sounds.contains("privet"));
    EXPECT_THAT(targets, ElementsAre(English));
}

// No scene change is needed here: when Russian and then English cannot be had, the storage still
// becomes ready, reporting English with an empty sound map, so a game waiting for it is not held
// up.
TEST_F(LocalizationBundlesTest, WithBothLanguagesFailingTheMainOneIsReadyWithNoSounds) {
    server.Serve(PathOf(1), {.body = shared});
    server.Serve(PathOf(0, Russian), {.status = 500});
    server.Serve(PathOf(0, English), {.status = 500});
    LocalizationBundles& storage = Start();
    RunUntil([&] { return storage.IsLanguageReady(); }, 60);
    EXPECT_EQ(storage.GetLoadedLang(), English);
    EXPECT_TRUE(storage.language_sounds.empty());
    // The refused downloads are expected to log errors, so they are taken out of the log here.
    log.TakeErrors();
}

TEST_F(LocalizationBundlesTest, AFailedSwitchKeepsTheLanguageInUseAndCanBeAskedAgain) {
    server.Serve(PathOf(1), {.body = shared});
    server.Serve(PathOf(0, Russian), {.body = russian});
    server.Serve(PathOf(0, English), {.status = 500});
    LocalizationBundles& storage = Start();
    Go("Game");
    ASSERT_TRUE(storage.IsLanguageReady());

    storage.InitLanguage(English);
    // Asking for another language clears the ready flag at once, even though Russian is still
    // there to fall back on.
    EXPECT_FALSE(storage.IsLanguageReady());
    RunUntil([&] { return storage.GetLoadedLang() == Russian; }, 60);
    EXPECT_TRUE(storage.IsLanguageReady());
    EXPECT_TRUE(Plays("privet"));

    // Counted after the fallback, so that any growth comes from the second request for English.
    // The check asks for more requests, not an exact number, and so does not depend on how often a
    // failure is retried.
    const std::size_t requests = server.requests().size();
    storage.InitLanguage(English);
    Run(1);
    EXPECT_GT(server.requests().size(), requests) << "the second request is not ignored";
    log.TakeErrors();
}

}

namespace {

TEST_F(LocalizationBundlesTest, ASecondStorageTakesBothPackagesFromMemory) {
    server.Serve(PathOf(1), {.body = shared});
    server.Serve(PathOf(0, Russian), {.body = russian});
    Start();
    Go("Game");
    // Both packages must be in memory before the second storage starts, or the case would not test
    // what it claims. Nothing is disposed in between, and the request count stays at 2.
    ASSERT_TRUE(BundlesManager::GetBundle(0)->isLoaded());
    ASSERT_TRUE(BundlesManager::GetBundle(1)->isLoaded());

    LocalizationBundles& again = Start();
    Go("Shop");
    EXPECT_TRUE(again.IsLanguageReady());
    EXPECT_EQ(again.GetLoadedLang(), Russian);
    EXPECT_TRUE(again.language_sounds.contains("privet"));
    EXPECT_TRUE(Plays("click"));
    EXPECT_EQ(server.requests().size(), 2);
}

}

namespace {

TEST_F(LocalizationBundlesTest, TheLanguageButtonIsGreyAndShowsTheDownloadUntilTheNewLanguageArrives) {
    // Replaces the plain Shop scene from the constructor, so it has to be added before the switch
    // to Shop.
    AddContent("Shop.scene.yaml", R"(
using: [Zelk.AssetBundles, Zelk.Localization]
nodes:
  - {name: Ear, AudioListener: {}}
  - name: Canvas
    Canvas: {}
    children:
      - name: Button
        Image: {}
        LangButton: {lang_array: [framework/panels/English, framework/panels/Russian]}
        LanguageBundleProgress: {bundle: 0}
        children:
          - {name: Icon, Image: {}}
          - {name: Label, Text: {}}
)");
    server.Serve(PathOf(1), {.body = shared});
    server.Serve(PathOf(0, Russian), {.body = russian});
    server.Serve(PathOf(0, English), {.body = english, .stallAfter = english.size() / 2});
    LocalizationBundles& storage = Start();
    // The first change lets the Russian voices settle, so the button in Shop starts in its idle
    // state with the icon hidden.
    Go("Game");
    Go("Shop");
    const auto button = Get<Engine::Image>("Canvas/Button");
    const auto icon = Get<Engine::Image>("Canvas/Button/Icon");
    const auto label = [] { return Get<Engine::Text>("Canvas/Button/Label")->text; };
    ASSERT_TRUE(button->node().isActiveInHierarchy());
    EXPECT_FALSE(icon->node().isActive());

    storage.InitLanguage(English);
    EXPECT_EQ(button->color, Engine::Color::gray);
    EXPECT_TRUE(icon->node().isActive());
    ASSERT_TRUE(icon->sprite);
    EXPECT_EQ(icon->sprite->name(), "English");
    // The server holds the second half back, so the label settles at the first half's share.
    const std::string half = std::to_string(100 * (english.size() / 2) / english.size()) + "%";
    // Both divisions drop the remainder: a package of 101 bytes stalls after 50, and 100 * 50 /
    // 101 gives "49%". The label is read again after a further half second to show that it stays
    // there.
    RunUntil([&] { return label() == half; }, 10);
    Run(0.5f);
    EXPECT_EQ(label(), half);

    server.Release();
    RunUntil([&] { return BundlesManager::GetBundle(0)->isLoaded(); }, 10);
    // The views get a few frames to notice that the package has arrived.
    RunFrames(3);
    EXPECT_EQ(label(), " ");
    EXPECT_EQ(button->color, Engine::Color::white);
    EXPECT_FALSE(icon->node().isActive());
    EXPECT_FALSE(icon->sprite);
}

}

namespace {

TEST_F(LocalizationBundlesTest, ClipsReadForALanguageNoLongerWantedAreDropped) {
    server.Serve(PathOf(1), {.body = shared});
    server.Serve(PathOf(0, Russian), {.body = russian});
    server.Serve(PathOf(0, English), {.body = english, .stallAfter = 10});
    LocalizationBundles& storage = Start();
    // The Russian package is here; its clips wait for the next scene change.
    RunUntil([] { return BundlesManager::GetBundle(0)->isLoaded(); }, 10);
    // The switch falls between the arrival of the Russian package and the reading of its clips,
    // the moment at which stale clips could slip into the map.
    storage.InitLanguage(English);
    // Go cannot be used here, since it waits for the transition to end and this one is held until
    // the server releases the English package.
    Loader::SwitchToScene("Game");
    Run(2);
    ASSERT_TRUE(Loader::IsLoadingLevel()) << "waiting for the English package";
    EXPECT_FALSE(storage.IsLanguageReady());
    EXPECT_FALSE(storage.language_sounds.contains("privet"));

    server.Release();
    RunUntil([] { return !Loader::IsLoadingLevel(); }, 20);
    Run(1);
    EXPECT_TRUE(storage.IsLanguageReady());
    EXPECT_EQ(storage.GetLoadedLang(), English);
    EXPECT_TRUE(storage.language_sounds.contains("hello"));
}

}
