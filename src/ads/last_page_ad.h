#pragma once

#include "engine/scene/record.h"
#include "engine/services/ad_types.h"
#include "framework/store/application_info.h"

namespace Zelk {

/// The maker's own values for the last-page card: the record "LastPageAdSettings".
class LastPageAdSettings final : public Engine::Record {
public:
    std::string adText;
    /// Of the maker's developer pages in the two stores.
    std::string androidAccountId;
    std::string iosDeveloperId;
    std::string imageURL;
    std::string iconURL;
    /// The maker's short links for iOS, such as "https://go.example".
    std::string iosLinkDomain;

    static const LastPageAdSettings& Get();
    static LastPageAdSettings& Edit() { return const_cast<LastPageAdSettings&>(Get()); }

    void Describe(Engine::Fields& field) override;
};

/// Fills the network's last-page card with the maker's most important other app, looked up in the store at most
/// every two days and kept in a file between the look-ups.
class LastPageAd {
public:
    static constexpr const char* cacheFileName = "LastPageAdTargetInfo.json";
    static constexpr const char* updateTimePref = "LastPageAdTaregetUpdaeTime";
    static constexpr int refreshDays = 2;
    static constexpr const char* defaultHeadline = "Bramlo Kids Games";

    static void Init();
    static bool TryInitFromCache();
    static void OnMostImportantAppLoaded(const std::optional<std::string>& appId);
    static void OnApplicationInfoLoaded(std::shared_ptr<AppStore::ApplicationInfo> info);

    static Engine::LastPageCard DefaultCard(Engine::Platform platform);
    static std::filesystem::path cacheFile();
    static std::string ToJson(const Engine::LastPageCard& card);

private:
    static void Hand(const Engine::LastPageCard& card);
    /// Whether the store of this platform has an address to ask.
    static bool HasStore(Engine::Platform platform);
};

}
