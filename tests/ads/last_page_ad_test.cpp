/*
 * Checks which card the last page of an ad gets: the maker's own, one cached in a file, or a fresh
 * one read from the store's pages. A local server plays the store, with a developer page that
 * links to a second app. The tests prepare the cache, its time stamp, the network state or the
 * platform before StartWithManager, since the start makes the choice, and then read the card from
 * the manager.
 */
#include "ads/last_page_ad.h"

#include "ads_test.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/services/ad_mediator.h"
#include "framework/store/store_pages.h"
#include "framework/store/store_settings.h"
#include "framework/utils/stamps.h"
#include "support/https_server.h"

using namespace testing;
using namespace Testing;
using Engine::Files;
using Engine::LastPageCard;
using Zelk::LastPageAd;

namespace {

class LastPage : public AdsTest {
protected:
    LastPage() {
        // Set before a manager starts, so that its requests go to the local server.
        Zelk::StoreSettings::Edit().android_store_root = server.Url();
        // The one link stands behind 190,000 spaces with 20,000 more after it, so reading only the
        // beginning of a large page would miss it.
        server.Serve("/store/apps/dev?id=Bramlo+Kids+Games&hl=en",
                     {.body = std::string(190'000, ' ') + " <a href=\"/store/apps/details?id=com.maker.second\">" +
                              std::string(20'000, ' ')});
    }

    void ServeTheApp(const std::string& description = "Berries for everyone.") {
        server.Serve("/store/apps/details?id=com.maker.second&hl=en", {.body = AppPage("2.0", description)});
    }

    // Needs a manager, so call it only after StartWithManager.
    static LastPageCard card() { return AdsManager::current->lastPage; }
    // Stamps the cache with the present time, so that it counts as fresh. A test that wants it out
    // of date deletes the stamp afterwards.
    static void WriteCache(const LastPageCard& cached) {
        Files::Write(LastPageAd::cacheFile(), LastPageAd::ToJson(cached));
        Zelk::Utils::SetCurrentTimeToPref(LastPageAd::updateTimePref);
    }

    HttpsServer server;
};

TEST_F(LastPage, AFirstStartOnlineReplacesTheMakersCardByAFreshOne) {
    ServeTheApp();
    StartWithManager();
    EXPECT_EQ(card().headline, "Bramlo Kids Games");
    // The maker's card is there from the start, and the fresh one replaces it once the pages have
    // been read.
    RunUntil([] { return card().headline != "Bramlo Kids Games"; });
    // The referrer is percent-encoded, %3D for "=" and %26 for "&", so its three utm fields stay
    // one value of the link instead of becoming parameters of the store page.
    EXPECT_EQ(card(), (LastPageCard{"Berry  Friends", "Berries for everyone.",
                                    server.Url() + "/store/apps/details?id=com.maker.second&referrer=utm_source%3D"
                                                   "ZelkTargetAd%26utm_medium%3Dzelk_lastpage%26utm_campaign%3Dcom."
                                                   "bramlo.pimlo",
                                    "https://img.example/shot1.png", "https://img.example/icon.png"}));
    const std::string cached = Files::Read(LastPageAd::cacheFile());
    EXPECT_THAT(cached, StartsWith("{\"headline\":\"Berry  Friends\",\"adText\":"));
    EXPECT_THAT(cached, Not(HasSubstr("\n")));
    EXPECT_TRUE(Engine::Preferences::HasKey(LastPageAd::updateTimePref));
}

TEST_F(LastPage, ALongDescriptionIsCut) {
    ServeTheApp(std::string(101, 'd'));
    StartWithManager();
    RunUntil([] { return card().headline != "Bramlo Kids Games"; });
    // Of 101 characters the first 95 are kept and three dots added, 98 in all.
    EXPECT_EQ(card().adText, std::string(95, 'd') + "...");
}

TEST_F(LastPage, WithinTwoDaysTheCachedCardServesAndNothingIsAsked) {
    WriteCache({"Cached", "text", "https://x.example/app", "", ""});
    StartWithManager();
    Run(2);
    EXPECT_EQ(card().headline, "Cached");
    for (const auto& request : server.requests())
        EXPECT_THAT(request.target, HasSubstr("id=com.bramlo.pimlo")) << "only the version check asks the store";
}

TEST_F(LastPage, OfflineTheCacheServesElseTheMakersCardStays) {
    Engine::Device::SetReachability(Engine::Reachability::NotReachable);
    WriteCache({"Cached", "text", "https://x.example/app", "", ""});
    // Without its time stamp the cache is no longer fresh, but offline it is still better than the
    // maker's card.
    Engine::Preferences::DeleteKey(LastPageAd::updateTimePref);
    StartWithManager();
    EXPECT_EQ(card().headline, "Cached");
}

TEST_F(LastPage, ACardWithoutALinkIsNotUsed) {
    Engine::Device::SetReachability(Engine::Reachability::NotReachable);
    // The third field, the link, is empty. The cache is otherwise fresh, so the missing link alone
    // rules it out.
    WriteCache({"Cached", "text", "", "", ""});
    StartWithManager();
    Run(2);
    EXPECT_EQ(card().headline, "Bramlo Kids Games");
    EXPECT_THAT(log.warnings, Contains(HasSubstr("Target Application ID not found")));
}

TEST_F(LastPage, WithoutItsOwnStoreRecordOnlyTheMakersCardIsSet) {
    Engine::Device::SetPlatform(Engine::Platform::IOS);
    // Both roots lead to the local server, so a request to either would show up in its list, which
    // must stay empty.
    Zelk::StoreSettings::Edit().ios_store_root = server.Url();
    Zelk::StoreSettings::Edit().ios_lookup_root = server.Url();
    StartWithManager();
    Run(2);
    EXPECT_EQ(card().headline, "Bramlo Kids Games");
    EXPECT_THAT(log.warnings, Contains(HasSubstr("AppStore info of current Application not found")));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(LastPage, WithoutAStoreNothingIsAsked) {
    Zelk::StoreSettings::Edit().android_store_root = "";
    StartWithManager();
    Run(2);
    EXPECT_EQ(card().headline, "Bramlo Kids Games");
    EXPECT_THAT(server.requests(), IsEmpty());
}

}
