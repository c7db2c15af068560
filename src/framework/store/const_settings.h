#pragma once

#include "engine/platform/device.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zelk {

/// Facts about the application as the stores know it, and its links in them.
class ConstSettings {
public:
    /// The framework's own version.
    static constexpr const char* version = "7.8.0";
    /// Under the data folder.
    static constexpr const char* cacheIconsFolder = "ZelkPromo";

    /// The iOS store's page of an app in the US store, waiting for the numeric id.
    static std::string appleStoreUrl();
    static std::string mainServerUrl();
    static std::string alternativeServerUrl();
    static std::string dataServerUrl();

    static std::string GetApplicationAlias() { return GetApplicationAlias(Engine::Device::platform()); }
    /// The package name; on iOS the store's numeric id, once the store record confirms that it is this app's.
    static std::string GetApplicationAlias(Engine::Platform platform);
    static std::string GetMarketURL(const std::string& app_alias);
    /// The store link with referral parameters; the plain store link without a source.
    static std::string GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                  const std::string& utm_medium, const std::string& utm_campaign,
                                  const std::string& bundleName);
    static std::string GetApplicationMarketURL();
    /// A store link as a web browser opens it: a "market:" link becomes the store's page on the web, with the same
    /// query; other links stay as they are. Empty, with a warning, when the store's web root is not set.
    static std::string GetWebStoreURL(const std::string& market_url);

    /// That of the application's own version.
    static std::uint32_t GetVersionNumber();
    /// All the digits as one number: "1.2.3" is 123. With none, or too many, it is 1.
    static std::uint32_t GetVersionNumber(std::string_view version_str);

    /// Where a promoted app's icon is kept: the alias up to its first "/", as a PNG in the icons folder. Nothing for an
    /// empty alias, for one that would name a file outside that folder, or when the folder cannot be made.
    static std::optional<std::string> GetStorageIconPath(const std::string& alias);

    /// An id as it may stand in an address: any character other than letters, digits and "-._~" is percent-encoded,
    /// so that a store page cannot add to a query or change its path.
    static std::string EncodeId(std::string_view id);
    /// An account path such as "store/apps/dev?id=5", keeping its "/?=+" and encoding the rest as `EncodeId` does.
    static std::string EncodeAccountPath(std::string_view path);

    static std::string log_tag() { return "ConstSettings: "; }
};

}
