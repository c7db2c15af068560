#pragma once

#include "engine/core/data.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "framework/localization/languages.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zelk::AppStore {

/// An app as a store describes it. The JSON names are those of the iOS store's lookup service.
struct ApplicationInfo {
    static constexpr const char* fileName = "AppStoreInfo";
    static constexpr const char* androidAccountIdPrefix = "store/apps/dev";
    static constexpr const char* updateTimeStampPref = "AppStoreInfoUpdateTime";

    using Result = std::function<void(std::shared_ptr<ApplicationInfo>)>;

    std::string artworkUrl100;
    std::vector<std::string> ipadScreenshotUrls;
    std::string trackName;
    std::string description;
    std::string trackId;
    /// On Android "store/apps/dev" and the developer page's query; on iOS the numeric developer id.
    std::string artistId;
    std::string version;
    std::string bundleId;
    bool updateDisabled = false;

    const std::string& name() const { return trackName; }
    std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
    void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }
    const std::string& iconURL() const { return artworkUrl100; }
    const std::string& accountId() const { return artistId; }

    /// Numbers are taken as their text, as the lookup service writes ids as numbers.
    static ApplicationInfo FromData(const Engine::Data& data);
    Engine::Data ToData() const;

    /// This app's record: from memory, else the cache file, else the one built in for the platform; null without one.
    static std::shared_ptr<ApplicationInfo> GetCurrent();
    static std::shared_ptr<ApplicationInfo> GetCurrentFromResources(Engine::Platform platform);
    /// Fetches this app's record from the store at most every 2 days, unless forced. Answers the request in flight.
    static std::shared_ptr<Engine::HttpRequest> UpdateCurrent(Result result, bool force = false);

    /// "AppStoreInfo.json" in the cache folder.
    static std::filesystem::path cacheFile();

private:
    static void OnCurrentInfoUpdated(std::shared_ptr<ApplicationInfo> info);

    static inline std::shared_ptr<ApplicationInfo> current;
    static inline std::shared_ptr<class ApplicationInfoLoader> loader;
};

/// The headers of every request to a store: those of a desktop browser, which the stores serve full pages.
Engine::HttpOptions StoreRequestOptions();

/// Reads an app's page in a store, or its lookup answer.
class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
public:
    ApplicationInfoLoader(Engine::Platform platform, ApplicationInfo::Result onLoaded);

    Engine::Platform platform;
    std::vector<ApplicationInfo::Result> onLoaded;
    /// What is to be filled; a caller may set it beforehand.
    std::shared_ptr<ApplicationInfo> info;

    const std::shared_ptr<Engine::HttpRequest>& operation() const { return operation_; }
    /// Calls back, in a later frame, with the record or with null.
    std::shared_ptr<Engine::HttpRequest> LoadAppInfo(const std::string& url);

    static std::string GetAndroidAppInfoURL(const std::string& appId, Language lang);
    static std::string GetiOSAppInfoURL(const std::string& appId, Language lang);
    static std::string GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, Language lang);
    static std::string GetLanguageISO2(Language lang, Engine::Platform platform);

    /// Null when the page is not as expected; then its text is kept in "LastPageAdContent.data" in the working folder.
    static std::shared_ptr<ApplicationInfo> ParseAndroidPage(std::string_view page,
                                                             std::shared_ptr<ApplicationInfo> preset = nullptr);
    static std::shared_ptr<ApplicationInfo> ParseiOSLookup(std::string_view body);

private:
    void Complete(const Engine::HttpRequest& request);
    void Answer(const std::shared_ptr<ApplicationInfo>& answer);

    std::shared_ptr<Engine::HttpRequest> operation_;
};

/// Finds the first app that a developer lists in a store.
class AccountInfo : public std::enable_shared_from_this<AccountInfo> {
public:
    using Result = std::function<void(std::optional<std::string>)>;

    AccountInfo(Engine::Platform platform, Result result);

    Engine::Platform platform;
    Result result;

    /// Calls back, in a later frame, with the app's id or with nothing.
    std::shared_ptr<Engine::HttpRequest> LoadMostImportantApp(const std::string& accountID);

    static std::optional<std::string> ParseAndroidPage(std::string_view page);
    static std::optional<std::string> ParseiOSPage(std::string_view page);

private:
    void Complete(const Engine::HttpRequest& request);

    std::shared_ptr<Engine::HttpRequest> operation;
};

}
