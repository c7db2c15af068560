#include "framework/store/application_info.h"

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/resources.h"
#include "framework/runtime/catched_exception.h"
#include "framework/store/const_settings.h"
#include "framework/store/store_settings.h"
#include "framework/utils/stamps.h"
#include "framework/utils/text.h"
#include "framework/utils/utf8.h"

namespace Zelk::AppStore {

using Engine::Data;
using Engine::Log;
using Engine::Platform;

namespace {

constexpr const char* userAgent =
    "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";
constexpr int refreshDays = 2;

/// The text from `from` up to the next `end`; nothing when there is no end.
std::optional<std::string_view> TextUpTo(std::string_view page, std::size_t from, std::string_view end) {
    const std::size_t stop = page.find(end, from);
    if (stop == std::string_view::npos) return std::nullopt;
    return page.substr(from, stop - from);
}

/// Where the text after the marker begins; nothing without the marker.
std::optional<std::size_t> After(std::string_view page, std::string_view marker, std::size_t from) {
    const std::size_t found = page.find(marker, from);
    if (found == std::string_view::npos) return std::nullopt;
    return found + marker.size();
}

/// The bytes from `begin` up to `endMargin` before the end, decoded; nothing when the page is too short for that.
std::optional<std::string> Window(std::string_view page, std::size_t begin, std::size_t endMargin) {
    if (page.size() < begin + endMargin) return std::nullopt;
    return Utils::DecodeUtf8(page.substr(begin, page.size() - endMargin - begin));
}

std::string TextOf(const Data& value) {
    if (value.isText()) return value.AsText();
    if (value.isInteger()) return std::to_string(value.AsInt64());
    if (value.isNull()) return "";
    return value.ToJson();
}

}

Engine::HttpOptions StoreRequestOptions() {
    return {.headers = {{"User-Agent", userAgent}}, .timeout = 20};
}

// The record

ApplicationInfo ApplicationInfo::FromData(const Data& data) {
    ApplicationInfo info;
    info.artworkUrl100 = TextOf(data["artworkUrl100"]);
    for (const Data& url : data["ipadScreenshotUrls"].items()) info.ipadScreenshotUrls.push_back(TextOf(url));
    info.trackName = TextOf(data["trackName"]);
    info.description = TextOf(data["description"]);
    info.trackId = TextOf(data["trackId"]);
    info.artistId = TextOf(data["artistId"]);
    info.version = TextOf(data["version"]);
    info.bundleId = TextOf(data["bundleId"]);
    info.updateDisabled = data["updateDisabled"].isBool() && data["updateDisabled"].AsBool();
    return info;
}

Data ApplicationInfo::ToData() const {
    Data::List screenshots(ipadScreenshotUrls.begin(), ipadScreenshotUrls.end());
    return Data::Map{{"artworkUrl100", artworkUrl100},
                     {"ipadScreenshotUrls", std::move(screenshots)},
                     {"trackName", trackName},
                     {"description", description},
                     {"trackId", trackId},
                     {"artistId", artistId},
                     {"version", version},
                     {"bundleId", bundleId},
                     {"updateDisabled", updateDisabled}};
}

std::filesystem::path ApplicationInfo::cacheFile() {
    return Engine::Files::cacheFolder() / fmt::format("{}.json", fileName);
}

std::shared_ptr<ApplicationInfo> ApplicationInfo::GetCurrent() {
    if (current) return current;
    try {
        if (Engine::Files::Exists(cacheFile()))
            current = std::make_shared<ApplicationInfo>(FromData(Data::Parse(Engine::Files::Read(cacheFile()))));
    } catch (const std::exception& e) {
        Utils::LogException(e, "Read AppStore Info from Cache");
    }
    if (!current) current = GetCurrentFromResources(Engine::Device::platform());
    return current;
}

std::shared_ptr<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(Platform platform) {
    const char* name = platform == Platform::Android ? "AndroidAppStoreInfo"
                       : platform == Platform::IOS   ? "iOSAppStoreInfo"
                                                     : nullptr;
    if (!name) return nullptr;
    try {
        const auto text = Engine::Resources::LoadText(name);
        if (!text || text->empty()) return nullptr;
        return std::make_shared<ApplicationInfo>(FromData(Data::Parse(*text, name)));
    } catch (const std::exception& e) {
        Utils::LogException(e, "Read AppStore Info from Resources");
        return nullptr;
    }
}

std::shared_ptr<Engine::HttpRequest> ApplicationInfo::UpdateCurrent(Result result, bool force) {
    if (!force && !loader && !Utils::HasTimePassed(updateTimeStampPref, refreshDays)) {
        if (result) result(GetCurrent());
        return nullptr;
    }
    if (loader) {
        loader->onLoaded.push_back(std::move(result));
        return loader->operation();
    }
    const Platform platform = Engine::Device::platform();
    loader = std::make_shared<ApplicationInfoLoader>(platform, std::move(result));
    loader->onLoaded.emplace_back(&OnCurrentInfoUpdated);
    loader->info = std::make_shared<ApplicationInfo>();
    loader->info->bundleId = Engine::Device::identifier();
    const std::string& id = Engine::Device::identifier();
    return loader->LoadAppInfo(platform == Platform::Android
                                   ? ApplicationInfoLoader::GetAndroidAppInfoURL(id, Language::English)
                                   : ApplicationInfoLoader::GetiOSAppInfoURL(id, Language::English));
}

void ApplicationInfo::OnCurrentInfoUpdated(std::shared_ptr<ApplicationInfo> info) {
    if (info) {
        current = info;
        if (!Engine::Device::isEditor()) {
            Utils::SetCurrentTimeToPref(updateTimeStampPref);
            try {
                Engine::Files::Write(cacheFile(), info->ToData().ToJson());
            } catch (const std::exception& e) {
                Utils::LogException(e, "Save Curren Application info to cache");
            }
        }
    }
    loader.reset();
}

// Reading an app's page

ApplicationInfoLoader::ApplicationInfoLoader(Platform platform, ApplicationInfo::Result onLoaded) : platform(platform) {
    if (onLoaded) this->onLoaded.push_back(std::move(onLoaded));
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(const std::string& appId, Language lang) {
    return fmt::format("{}/store/apps/details?id={}&hl={}", StoreSettings::Get().android_store_root,
                       ConstSettings::EncodeId(appId), GetLanguageISO2(lang, Platform::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(const std::string& appId, Language lang) {
    return fmt::format("{}/{}/lookup?bundleId={}", StoreSettings::Get().ios_lookup_root,
                       GetLanguageISO2(lang, Platform::IOS), ConstSettings::EncodeId(appId));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(const std::string& iTunesId, Language lang) {
    return fmt::format("{}/{}/lookup?id={}", StoreSettings::Get().ios_lookup_root, GetLanguageISO2(lang, Platform::IOS),
                       ConstSettings::EncodeId(iTunesId));
}

std::string ApplicationInfoLoader::GetLanguageISO2(Language lang, Platform platform) {
    const bool ios = platform == Platform::IOS;
    switch (lang) {
    case Language::Arabic: return ios ? "bh" : "ar";
    case Language::Chinese: return ios ? "hk" : "zh";
    case Language::Czech: return ios ? "cz" : "cs";
    case Language::Danish: return ios ? "dk" : "da";
    case Language::Greek: return ios ? "gr" : "el";
    case Language::Japanese: return ios ? "jp" : "ja";
    case Language::Korean: return ios ? "kr" : "ko";
    case Language::Swedish: return ios ? "se" : "sv";
    case Language::Dutch: return "nl";
    case Language::Finnish: return "fi";
    case Language::French: return "fr";
    case Language::German: return "de";
    case Language::Italian: return "it";
    case Language::Norwegian: return "no";
    case Language::Polish: return "pl";
    case Language::Portuguese: return "pt";
    case Language::Romanian: return "ro";
    case Language::Russian: return "ru";
    case Language::Spanish: return "es";
    case Language::Thai: return "th";
    case Language::Turkish: return "tr";
    default: return ios ? "us" : "en";
    }
}

std::shared_ptr<Engine::HttpRequest> ApplicationInfoLoader::LoadAppInfo(const std::string& url) {
    operation_ = Engine::Http::Get(url, StoreRequestOptions());
    operation_->OnDone.Add(
        Engine::unowned, [self = shared_from_this()](const Engine::HttpRequest& request) { self->Complete(request); });
    return operation_;
}

void ApplicationInfoLoader::Complete(const Engine::HttpRequest& request) {
    std::shared_ptr<ApplicationInfo> answer;
    if (request.failed()) {
        Log::Warning(fmt::format("Load Application Page error:{}", request.error()));
    } else if (request.body().empty()) {
        Log::Error("Application info loaded empty data");
    } else {
        answer =
            platform == Platform::Android ? ParseAndroidPage(request.body(), info) : ParseiOSLookup(request.body());
        if (answer) info = answer;
    }
    Answer(answer);
}

void ApplicationInfoLoader::Answer(const std::shared_ptr<ApplicationInfo>& answer) {
    const auto callbacks = std::exchange(onLoaded, {});
    operation_.reset();
    for (const auto& callback : callbacks)
        if (callback) Utils::Try("Application info loaded", [&] { callback(answer); });
}

std::shared_ptr<ApplicationInfo> ApplicationInfoLoader::ParseiOSLookup(std::string_view body) {
    try {
        const Data lookup = Data::Parse(body, "AppiOSLookup");
        const auto& results = lookup["results"].items();
        if (results.empty()) {
            Log::Error("AppiOSLookup is empty");
            return nullptr;
        }
        return std::make_shared<ApplicationInfo>(ApplicationInfo::FromData(results.front()));
    } catch (const std::exception& e) {
        Utils::LogException(e, "Parse AppiOSLookup");
        return nullptr;
    }
}

std::shared_ptr<ApplicationInfo> ApplicationInfoLoader::ParseAndroidPage(std::string_view body,
                                                                         std::shared_ptr<ApplicationInfo> preset) {
    const std::string page = body.size() > 350'000 ? *Window(body, 220'000, 30'000) : Utils::DecodeUtf8(body);
    auto info = preset ? std::move(preset) : std::make_shared<ApplicationInfo>();

    // The icon must be there, or the page is not an app's page as it was known.
    const std::size_t icon = page.find("<img src=\"");
    const auto iconUrl = icon == std::string::npos || icon == 0 ? std::nullopt : TextUpTo(page, icon + 10, "\"");
    if (!iconUrl) {
        Log::Warning("Parse wrong Applciation page");
        try {
            Engine::Files::Write(std::filesystem::current_path() / "LastPageAdContent.data", page);
        } catch (const std::exception&) {
            // Only kept for a developer to look at.
        }
        return nullptr;
    }
    info->artworkUrl100 = std::string(*iconUrl);
    std::size_t at = icon + 10 + iconUrl->size();

    if (const auto name = After(page, "itemprop=\"name\">", at)) {
        const std::size_t open = page.find('>', *name);
        if (open != std::string::npos)
            if (const auto text = TextUpTo(page, open + 1, "<")) {
                info->trackName = Utils::UnencodeHtml(std::string(*text));
                at = open + 1 + text->size();
            }
    }
    if (const auto developer = After(page, "href=\"/store/apps/dev", at))
        if (const auto text = TextUpTo(page, *developer, "\"")) {
            info->artistId = fmt::format("{}{}", ApplicationInfo::androidAccountIdPrefix, *text);
            at = *developer + text->size();
        }
    if (const auto screenshots = After(page, "data-screenshot-item-index=", at))
        if (const auto source = After(page, "srcset=\"", *screenshots)) {
            const std::size_t end = page.find_first_of(" \"", *source);
            if (end != std::string::npos) {
                info->SetImageURL(page.substr(*source, end - *source));
                at = end;
            }
        }
    if (const auto meta = After(page, "<meta itemprop=\"description\" ", at))
        if (const auto content = After(page, "content=\"", *meta))
            if (const auto text = TextUpTo(page, *content, "\">")) {
                info->description = Utils::Shorten(*text, 100, 95);
                at = *content + text->size();
            }
    if (const auto label = After(page, ">Current Version<", at)) {
        const std::size_t dot = page.find('.', *label);
        if (dot != std::string::npos) {
            // The whole number before the first point: 10.2.1, not 0.2.1.
            std::size_t begin = dot;
            while (begin > *label && std::isdigit(static_cast<unsigned char>(page[begin - 1]))) --begin;
            if (const auto text = TextUpTo(page, begin, "<")) info->version = std::string(*text);
        }
    }
    return info;
}

// Reading a developer's page

AccountInfo::AccountInfo(Platform platform, Result result) : platform(platform), result(std::move(result)) {}

std::shared_ptr<Engine::HttpRequest> AccountInfo::LoadMostImportantApp(const std::string& accountID) {
    const StoreSettings& store = StoreSettings::Get();
    const std::string url =
        platform == Platform::Android
            ? fmt::format("{}/{}&hl=en", store.android_store_root, ConstSettings::EncodeAccountPath(accountID))
            : fmt::format("{}/us/developer/id{}", store.ios_store_root, ConstSettings::EncodeId(accountID));
    operation = Engine::Http::Get(url, StoreRequestOptions());
    operation->OnDone.Add(Engine::unowned,
                          [self = shared_from_this()](const Engine::HttpRequest& request) { self->Complete(request); });
    return operation;
}

void AccountInfo::Complete(const Engine::HttpRequest& request) {
    std::optional<std::string> id;
    if (request.failed())
        Log::Warning(fmt::format("Load Account page error:{}", request.error()));
    else
        id = platform == Platform::Android ? ParseAndroidPage(request.body()) : ParseiOSPage(request.body());
    operation.reset();
    if (result) Utils::Try("Account page loaded", [&] { result(id); });
}

std::optional<std::string> AccountInfo::ParseAndroidPage(std::string_view page) {
    const auto window = Window(page, 190'000, 20'000);
    if (!window) return std::nullopt;
    const std::string_view marker = "<a href=\"/store/apps/details?id=";
    const std::size_t found = window->find(marker);
    if (found == std::string::npos || found == 0) return std::nullopt;
    const auto id = TextUpTo(*window, found + marker.size(), "\"");
    if (!id || id->empty()) return std::nullopt;
    return std::string(*id);
}

std::optional<std::string> AccountInfo::ParseiOSPage(std::string_view page) {
    const auto window = Window(page, 15'000, 85'000);
    if (!window) return std::nullopt;
    const auto apps = After(*window, fmt::format("{}/us/app/", StoreSettings::Get().ios_store_root), 0);
    if (!apps) return std::nullopt;
    const auto target = After(*window, "&quot;targetId&quot;:&quot;", *apps);
    if (!target) return std::nullopt;
    const auto id = TextUpTo(*window, *target, "&quot;");
    if (!id || id->empty()) return std::nullopt;
    return std::string(*id);
}

}
