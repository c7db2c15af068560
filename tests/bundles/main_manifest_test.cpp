/*
 * Checks how the package manifest is obtained and what is read from it. MainManifest answers
 * through a callback: at once with none when the feature is off, otherwise after a download that
 * ends in the Loaded or NotFound state. The manifest setting has to be changed before GetManifest
 * is called. A loaded manifest supplies the package hashes and the list of available languages.
 */
#include "bundles/bundles_test.h"
#include "bundles/main_manifest.h"
#include "engine/platform/preferences.h"

using namespace testing;
using namespace Zelk::AssetBundles;
using Engine::Preferences;
using enum Language;

namespace {

class MainManifestTest : public Testing::BundlesTest {
protected:
    MainManifestTest() {
        AddContent("Game.scene.yaml", "nodes: [{name: Ear, AudioListener: {}}]");
        Engine::World::Load("Game");
    }

    // Two entries are named after languages and one is not, so the split between languages and
    // other packages can be checked. The hashes differ only in their last digits, which lets a
    // test name one as FromLast(0xbb).
    std::string ManifestPackage() {
        return Pack({{"AssetBundleManifest", R"({"french.locale": "000000000000000000000000000000aa",
                                                 "russian.locale": "000000000000000000000000000000bb",
                                                 "nonlanguage.locale": "000000000000000000000000000000cc"})"}});
    }
};

TEST_F(MainManifestTest, SwitchedOffItAnswersNoneAtOnce) {
    int answers = 0;
    // The callback counts only empty manifests, and nothing runs between the calls and the check,
    // so 2 means that both were answered with none before GetManifest returned.
    EXPECT_EQ(MainManifest::GetManifest({Engine::unowned, [&](Manifest manifest) { answers += !manifest; }}), nullptr);
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
    MainManifest::GetManifest({Engine::unowned, [&](Manifest manifest) { answers += !manifest; }});
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(MainManifestTest, AFreshCopyIsFetchedAndTheLanguagesFollowIt) {
    bundlesSettings().manifest_state = ManifestLogic::CheckAll;
    // The stored number is seeded at 15 to exercise the wrap: it counts as 0 and is saved as 1.
    Preferences::SetInt(MainManifest::lastManifestCachePref, 15);
    const std::string path = LoadManifestBundle::GetMainManifestURL().substr(server.Url().size());
    EXPECT_EQ(path, "/main/AndroidBundles/7/AndroidBundles");
    server.Serve(path, {.body = ManifestPackage()});

    Manifest received;
    const auto loader = MainManifest::GetManifest({Engine::unowned, [&](Manifest manifest) { received = manifest; }});
    ASSERT_TRUE(loader);
    EXPECT_EQ(Preferences::GetInt(MainManifest::lastManifestCachePref), 1) << "15 reads as 0, and is bumped";
    EXPECT_EQ(loader->bundle_hash, PackageHash::FromLast(14));
    // A loader was returned, so this answer comes later and the test has to keep running until it
    // does.
    RunUntil([&] { return received != nullptr; }, 10);
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
    EXPECT_EQ(received->GetAssetBundleHash("russian.locale"), PackageHash::FromLast(0xbb));

    std::vector<std::string> others;
    // Names that match no language go to the second list instead of being dropped.
    EXPECT_THAT(MainManifest::GetAvailableInManifes(received, &others), Optional(ElementsAre(French, Russian)));
    EXPECT_THAT(others, ElementsAre("nonlanguage.locale"));
    MainManifest::UpdateAvailableLanguagesList(received);
    // The list now follows the manifest exactly, so English, which has no entry there, is not in
    // it.
    EXPECT_THAT(Languages::available_languages(), ElementsAre(French, Russian));
}

// Nothing is served at the manifest address, so the request fails. One empty answer and one
// request show that the failure is final and not retried.
TEST_F(MainManifestTest, AMissingManifestIsNotFoundAfterOneTry) {
    bundlesSettings().manifest_state = ManifestLogic::CheckLanguages;
    int answers = 0;
    MainManifest::GetManifest({Engine::unowned, [&](Manifest manifest) { answers += !manifest; }});
    RunUntil([&] { return answers == 1; }, 10);
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
    EXPECT_EQ(server.requests().size(), 1);
    log.TakeErrors();
}

}
