#include "framework/store/const_settings.h"

#include "engine/platform/files.h"
#include "framework/runtime/catched_exception.h"
#include "framework/store/application_info.h"
#include "framework/store/store_settings.h"
#include "framework/utils/text.h"

namespace Zelk {

namespace {

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string Encode(std::string_view text, std::string_view alsoKept) {
    std::string encoded;
    for (const char each : text) {
        const auto c = static_cast<unsigned char>(each);
        if (IsUnreserved(c) || alsoKept.find(each) != std::string_view::npos)
            encoded += each;
        else
            encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}

}

std::string ConstSettings::appleStoreUrl() {
    return fmt::format("{}/us/app/id", StoreSettings::Get().ios_store_root);
}

std::string ConstSettings::mainServerUrl() {
    return StoreSettings::Get().data_server_main;
}

std::string ConstSettings::alternativeServerUrl() {
    return StoreSettings::Get().data_server_mirror;
}

std::string ConstSettings::dataServerUrl() {
    return fmt::format("{}{}", mainServerUrl(), StoreSettings::Get().data_server_folder);
}

std::string ConstSettings::EncodeId(std::string_view id) {
    return Encode(id, "");
}

std::string ConstSettings::EncodeAccountPath(std::string_view path) {
    return Encode(path, "/?=+");
}

std::string ConstSettings::GetApplicationAlias(Engine::Platform platform) {
    const std::string& identifier = Engine::Device::identifier();
    if (platform != Engine::Platform::IOS) return identifier;
    const auto info = AppStore::ApplicationInfo::GetCurrent();
    if (info && info->bundleId == identifier && !info->trackId.empty()) return info->trackId;
    return "";
}

std::string ConstSettings::GetMarketURL(const std::string& app_alias) {
    if (app_alias.size() < 2) {
        Engine::Log::Error(fmt::format("{}GetMarketURL( app_alias ) is empty", log_tag()));
        return "";
    }
    switch (Engine::Device::platform()) {
    case Engine::Platform::MacPlayer:
    case Engine::Platform::WindowsPlayer: return "";
    case Engine::Platform::IOS: return fmt::format("{}{}", appleStoreUrl(), EncodeId(app_alias));
    default: return fmt::format("market://details?id={}", EncodeId(app_alias));
    }
}

std::string ConstSettings::GetUTMLink(const std::string& app_alias, const std::string& utm_source,
                                      const std::string& utm_medium, const std::string& utm_campaign,
                                      const std::string& bundleName) {
    const std::string market = GetMarketURL(app_alias);
    if (market.empty() || utm_source.empty()) return market;
    const std::string alias = EncodeId(app_alias);

    switch (Engine::Device::platform()) {
    case Engine::Platform::IOS: {
        const StoreSettings& store = StoreSettings::Get();
        std::string link = fmt::format("https://{}{}.{}/?link={}/app/apple-store/id{}", store.dynamic_link_word, alias,
                                       store.dynamic_link_domain, store.ios_store_root, alias);
        if (!bundleName.empty()) link += fmt::format("&ibi={}&isi={}", EncodeId(bundleName), alias);
        link += fmt::format("&utm_source={}", utm_source);
        if (!utm_medium.empty()) link += fmt::format("&utm_medium={}", utm_medium);
        if (!utm_campaign.empty()) link += fmt::format("&utm_campaign={}", utm_campaign);
        return link + "&efr=1";
    }
    case Engine::Platform::Android: {
        std::string link = fmt::format("{}&referrer=utm_source%3D{}", market, utm_source);
        if (!utm_medium.empty()) link += fmt::format("%26utm_medium%3D{}", utm_medium);
        if (!utm_campaign.empty()) link += fmt::format("%26utm_campaign%3D{}", utm_campaign);
        return link;
    }
    default: return market;
    }
}

std::string ConstSettings::GetApplicationMarketURL() {
    const std::string alias = GetApplicationAlias();
    return GetUTMLink(alias, "OpenSelf", "zelk_referral", "", alias);
}

std::string ConstSettings::GetWebStoreURL(const std::string& market_url) {
    constexpr std::string_view scheme = "market://";
    if (!market_url.starts_with(scheme)) return market_url;
    const std::string& root = StoreSettings::Get().android_store_root;
    if (root.empty()) {
        Engine::Log::Warning(
            fmt::format("{}no web page of the store for {}: its root is not set", log_tag(), market_url));
        return "";
    }
    return fmt::format("{}/store/apps/{}", root, std::string_view(market_url).substr(scheme.size()));
}

std::uint32_t ConstSettings::GetVersionNumber() {
    return GetVersionNumber(Engine::Device::version());
}

std::uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
    std::string digits(version_str);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return Utils::ParseNumber<std::uint32_t>(digits).value_or(1);
}

std::optional<std::string> ConstSettings::GetStorageIconPath(const std::string& alias) {
    if (alias.empty()) return std::nullopt;
    const std::string name = fmt::format("{}.png", alias.substr(0, alias.find('/')));
    const std::filesystem::path folder = Engine::Files::dataFolder() / cacheIconsFolder;
    const std::filesystem::path path = (folder / name).lexically_normal();
    if (path.parent_path() != folder.lexically_normal() || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        Engine::Log::Warning(fmt::format("{}refused an icon name outside the icons folder: {}", log_tag(), name));
        return std::nullopt;
    }
    try {
        Engine::Files::CreateFolder(folder);
    } catch (const std::exception& e) {
        Utils::LogException(e, "Create storage icon");
        return std::nullopt;
    }
    return path.string();
}

}
