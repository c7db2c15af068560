/*
 * Chooses the card for the last page of the ads and hands it to the current ads manager. Init
 * takes the cached card while it is fresh or the device is offline; otherwise it hands over the
 * default card and starts a chain of store look-ups. The chain goes from the running app's account
 * to its most important app, then to that app's details, each step continuing in a callback.
 * Success writes the card to the cache and stamps the time, while a failure in the callbacks falls
 * back to the cache.
 */
#include "ads/last_page_ad.h"

#include "ads/ads_manager.h"
#include "engine/platform/files.h"
#include "engine/scene/fields.h"
#include "engine/services/ad_mediator.h"
#include "framework/runtime/catched_exception.h"
#include "framework/store/const_settings.h"
#include "framework/store/store_settings.h"
#include "framework/utils/stamps.h"
#include "framework/utils/utf8.h"

namespace Zelk {

using AppStore::ApplicationInfo;
using Engine::Data;
using Engine::LastPageCard;
using Engine::Platform;

namespace {

// Any platform other than Android is treated as iOS, so the code below has just two cases.
Platform Target() {
    return Engine::Device::platform() == Platform::Android ? Platform::Android : Platform::IOS;
}

Language SystemLanguage() {
    // A system language without a match in the enum falls back to English.
    return Engine::ParseEnum<Language>(Engine::Device::systemLanguage()).value_or(Language::English);
}

}

const LastPageAdSettings& LastPageAdSettings::Get() {
    // Loaded on the first call and kept from then on. A missing record is replaced by a blank one,
    // so the dereference below always has an object.
    static const Engine::Asset<LastPageAdSettings> settings = [] {
        auto loaded = Engine::Resources::Load<LastPageAdSettings>("LastPageAdSettings");
        return loaded ? loaded : std::make_shared<LastPageAdSettings>();
    }();
    return *settings;
}

void LastPageAdSettings::Describe(Engine::Fields& field) {
    field("adText", adText);
    field("androidAccountId", androidAccountId);
    field("iosDeveloperId", iosDeveloperId);
    field("imageURL", imageURL);
    field("iconURL", iconURL);
    field("iosLinkDomain", iosLinkDomain);
}

std::filesystem::path LastPageAd::cacheFile() {
    return Engine::Files::cacheFolder() / cacheFileName;
}

std::string LastPageAd::ToJson(const LastPageCard& card) {
    return Data(Data::Map{{"headline", card.headline},
                          {"adText", card.adText},
                          {"destinationURL", card.destinationURL},
                          {"imageURL", card.imageURL},
                          {"iconURL", card.iconURL}})
        .ToJson();
}

LastPageCard LastPageAd::DefaultCard(Platform platform) {
    const LastPageAdSettings& maker = LastPageAdSettings::Get();
    const StoreSettings& store = StoreSettings::Get();
    const std::string page =
        platform == Platform::Android
            ? fmt::format("{}/store/apps/dev?id={}", store.android_store_root,
                          ConstSettings::EncodeId(maker.androidAccountId))
            : fmt::format("{}/us/developer/id{}", store.ios_store_root, ConstSettings::EncodeId(maker.iosDeveloperId));
    return {defaultHeadline, maker.adText, page, maker.imageURL, maker.iconURL};
}

void LastPageAd::Hand(const LastPageCard& card) {
    // Without a current manager the card is dropped, not kept for later.
    if (AdsManager::current) AdsManager::current->lastPage = card;
}

bool LastPageAd::HasStore(Platform platform) {
    const StoreSettings& store = StoreSettings::Get();
    // iOS needs two addresses, one for the links and one for the look-ups; Android needs only its
    // store root.
    return platform == Platform::Android ? !store.android_store_root.empty()
                                         : !store.ios_store_root.empty() && !store.ios_lookup_root.empty();
}

// Returns true only when a card was handed on. A missing file, unreadable JSON or an invalid card
// gives false, and Init then goes on to the look-up.
bool LastPageAd::TryInitFromCache() {
    try {
        if (!Engine::Files::Exists(cacheFile())) return false;
        const Data data = Data::Parse(Engine::Files::Read(cacheFile()), cacheFileName);
        // A field that isn't text reads as empty, and isValid decides below whether the card can
        // do without it.
        const auto text = [&](std::string_view key) { return data[key].isText() ? data[key].AsText() : ""; };
        const LastPageCard card{text("headline"), text("adText"), text("destinationURL"), text("imageURL"),
                                text("iconURL")};
        if (!card.isValid()) return false;
        Hand(card);
        AdsManager::Log("Last Page Ad init from cache");
        return true;
    } catch (const std::exception& e) {
        Utils::LogException(e, "Read Last Page Ad Content from Cache");
        return false;
    }
}

void LastPageAd::Init() {
    const bool due = Utils::HasTimePassed(updateTimePref, refreshDays, true);
    // With refreshDays at 2, a start one day after the last success uses the cache, and a start
    // three days after it asks the store if online. An unusable cache leads to the look-up in
    // either case.
    if ((!due || !Engine::Device::isOnline()) && TryInitFromCache()) return;

    const Platform platform = Target();
    // The look-ups answer later or not at all, so a usable default is in place first.
    Hand(DefaultCard(platform));
    // Without a store to ask, the card stays the maker's own.
    if (!HasStore(platform)) return;

    const auto current = ApplicationInfo::GetCurrent();
    if (!current)
        return AdsManager::LogWarning("Last Page Ad init failed: AppStore info of current Application not found");
    // The account id is what the next look-up searches by.
    if (current->artistId.empty())
        return AdsManager::LogWarning("Last Page Ad init failed: Acount ID for current Application not found");
    std::make_shared<AppStore::AccountInfo>(platform, &OnMostImportantAppLoaded)
        ->LoadMostImportantApp(current->artistId);
}

void LastPageAd::OnMostImportantAppLoaded(const std::optional<std::string>& appId) {
    if (!appId || appId->empty()) {
        AdsManager::LogWarning("Last Page Ad init failed: Target Application ID not found");
        // Init skipped the cache if the refresh was due, so an older found card may still be there
        // to replace the default.
        TryInitFromCache();
        return;
    }
    const Platform platform = Target();
    auto loader = std::make_shared<AppStore::ApplicationInfoLoader>(platform, &OnApplicationInfoLoaded);
    // The id is filled in before loading, because OnApplicationInfoLoaded refuses an Android app
    // without a bundleId and an iOS app without a trackId.
    loader->info = std::make_shared<ApplicationInfo>();
    std::string url;
    if (platform == Platform::Android) {
        loader->info->bundleId = *appId;
        url = AppStore::ApplicationInfoLoader::GetAndroidAppInfoURL(*appId, SystemLanguage());
    } else {
        loader->info->trackId = *appId;
        url = AppStore::ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(*appId, SystemLanguage());
    }
    loader->LoadAppInfo(url);
}

void LastPageAd::OnApplicationInfoLoaded(std::shared_ptr<ApplicationInfo> info) {
    // Each refusal below logs its reason and tries the cache, without touching the stored time.
    const auto fail = [](const char* why) {
        AdsManager::LogWarning(fmt::format("Last Page Ad init failed: {}", why));
        TryInitFromCache();
    };
    if (!info) return fail("Target Application Info not loaded");

    const StoreSettings& store = StoreSettings::Get();
    const std::string self = ConstSettings::EncodeId(Engine::Device::identifier());
    std::string link;
    if (Target() == Platform::Android) {
        if (info->bundleId.empty()) return fail("Target Application bundle ID is empty");
        // The inner "=" and "&" are written as %3D and %26, so the campaign values stay inside the
        // one referrer parameter.
        link = fmt::format("{}/store/apps/details?id={}&referrer=utm_source%3DZelkTargetAd%26utm_medium%3Dzelk_lastpage"
                           "%26utm_campaign%3D{}",
                           store.android_store_root, ConstSettings::EncodeId(info->bundleId), self);
    } else {
        if (info->trackId.empty()) return fail("Target Application iTunes ID is empty");
        const std::string track = ConstSettings::EncodeId(info->trackId);
        // The short link needs the bundle id; without it the plain store page has to do.
        if (info->bundleId.empty()) {
            link = fmt::format("{}/us/app/id{}", store.ios_store_root, track);
        } else {
            // The running app's info only fills the campaign value, so the link is still built
            // when there is none.
            const auto own = ApplicationInfo::GetCurrent();
            link = fmt::format("{}?link={}/us/app/id{}&ibi={}&isi={}&utm_source=ZelkTargetAd&utm_medium=zelk_lastpage"
                               "&utm_campaign={}&efr=1",
                               LastPageAdSettings::Get().iosLinkDomain, store.ios_store_root, track,
                               ConstSettings::EncodeId(info->bundleId), track,
                               own ? ConstSettings::EncodeId(own->trackId) : "");
        }
    }
    // Shortened before the card is built, so the card and its cached copy carry the same text.
    info->description = Utils::Shorten(info->description, 100, 95);
    const LastPageCard card{info->trackName, info->description, link, info->imageURL(), info->artworkUrl100};
    // Stamped only after a complete look-up, so a failed one stays due and is tried again at the
    // next Init.
    Utils::SetCurrentTimeToPref(updateTimePref);
    try {
        // Handed on before the write, so a full disk costs only the cached copy.
        Hand(card);
        Engine::Files::Write(cacheFile(), ToJson(card));
    } catch (const std::exception& e) {
        Utils::LogException(e, "Save Last Page Ad Content to cache");
    }
}

}
