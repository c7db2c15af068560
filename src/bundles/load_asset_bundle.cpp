/*
 * Loads one content package from the cache, a server or a local file and hands the result, null on
 * failure, to the OnLoadDone receivers. PackageRequest hides whether the bytes come from the cache
 * or the network. GetInstruction drives it frame by frame: it watches for stalls, switches to the
 * backup server, counts failed attempts and ends through BreakLoad or OnLoadDoneReturn. Options
 * such as the hash, the attempts and the network wait belong before the start, because the routine
 * reads most of them as it begins.
 */
#include "bundles/load_asset_bundle.h"

#include "bundles/bundles_settings.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/path_info.h"
#include "framework/settings/zelk_settings.h"
#include "framework/views/network_prompts.h"
#include "framework/views/service_message.h"
#include "framework/views/warning_panel.h"

#include <cmath>

namespace Zelk::AssetBundles {

using Engine::Device;
using Engine::Platform;
using SceneManagement::SceneLoaderBase;

namespace {

/// Runs however the routine ends, a dispose or an exception too.
struct AtEnd {
    std::function<void()> action;
    ~AtEnd() { action(); }
};

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would not end.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that contains the search text
    // is not replaced again: "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}

PackageRequest::PackageRequest(std::string url, std::string name, PackageHash hash)
    : url_(std::move(url)), name(std::move(name)), hash(hash) {
    // A cache hit leaves `request` null, which the accessors read as finished with status 200. A
    // cached entry that yields no package falls through to a download. `this->name` is needed
    // because the parameter of that name has been moved from.
    if (Engine::PackageCache::IsCached(this->name, hash)) cached = Engine::PackageCache::Load(this->name, hash);
    if (!cached) request = Engine::Http::Get(url_, {.timeout = LoadAssetBundle::requestTimeout});
}

float PackageRequest::progress() const {
    if (!request) return 1;
    if (request->isDone() && !request->isNetworkError()) {
        // A server that sends less than it announced has not sent the package.
        const double length = std::strtod(request->Header("Content-Length").c_str(), nullptr);
        // A missing or unreadable length parses as 0 and turns this check off. With 1000 bytes
        // announced and 400 received the result is 0.4, and GetInstruction accepts a finished
        // request only at exactly 1.
        if (length > 0 && double(request->body().size()) < length)
            return static_cast<float>(double(request->body().size()) / length);
    }
    return request->progress();
}

Package PackageRequest::TakePackage() {
    // A package from the cache is returned as it is, without being stored a second time.
    if (cached) return cached;
    if (!request || request->failed()) return nullptr;
    return Engine::PackageCache::Store(name, hash, request->body());
}

LoadAssetBundle::LoadAssetBundle(std::string bundle_url) : LoadableObject(std::move(bundle_url)) {}

LoadAssetBundle::~LoadAssetBundle() {
    if (load_operation) load_operation->Abort();
}

LoadAssetBundle& LoadAssetBundle::OnComplete(Callback callback) {
    OnLoadDone.Add(std::move(callback));
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetGlobalVersion() {
    return SetVersion(ZelkSettings::settings().global_assets_version());
}

LoadAssetBundle& LoadAssetBundle::SetVersion(std::uint32_t version) {
    return SetHash(PackageHash::FromLast(version));
}

LoadAssetBundle& LoadAssetBundle::SetHash(PackageHash hash) {
    bundle_hash = hash;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetWaitNetworkReachable(bool wait) {
    allow_wait_connection = wait;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowUpdateApp(bool allow) {
    allow_update_app_dialogue = allow;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::AllowRestartAfterError(int attempts) {
    allowed_attempts = attempts;
    // Sets the running count too, so a change made during a load takes effect at once;
    // GetInstruction refills it from allowed_attempts at each start.
    attempts_left = attempts;
    return *this;
}

LoadAssetBundle& LoadAssetBundle::ClearAllCachedVersions() {
    Engine::PackageCache::ClearAllCachedVersions(NameOf(bundle_url()));
    return *this;
}

LoadAssetBundle& LoadAssetBundle::SetURL(std::string address) {
    SetIdentifier(std::move(address));
    // A new address needs the finished marks cleared, or the loader would still count as done.
    return Reset();
}

// Clears only the marks of the previous run. The hash, the options and the registered receivers
// stay.
LoadAssetBundle& LoadAssetBundle::Reset() {
    isDone_ = false;
    delivered = false;
    loadPrepared = false;
    return *this;
}

bool LoadAssetBundle::IsCached() const {
    return Engine::PackageCache::IsCached(NameOf(bundle_url()), bundle_hash);
}

std::string LoadAssetBundle::NameOf(const std::string& address) {
    // The query and fragment go first, since they may contain a slash themselves:
    // "root/en.locale?v=2/3" gives "en.locale". Without any slash rfind returns npos, and npos + 1
    // wraps to 0, which keeps the whole name.
    std::string name = address.substr(0, address.find_first_of("?#"));
    return name.substr(name.rfind('/') + 1);
}

bool LoadAssetBundle::IsDesktopOrEditor() {
    switch (Device::platform()) {
    case Platform::MacEditor:
    case Platform::MacPlayer:
    case Platform::WindowsEditor:
    case Platform::WindowsPlayer: return true;
    // Catches editors on platforms that the list above does not name.
    default: return Device::isEditor();
    }
}

float LoadAssetBundle::progress() const {
    if (isDone_) return 1;
    return load_operation ? load_operation->progress() : 0;
}

void LoadAssetBundle::Dispose() {
    LoadableObject::Dispose();
    OnLoadDone.Clear();
}

// A relative path is taken from the streaming folder. A file that does not exist gives null
// without a log line, while a read error is logged and gives null as well.
Package LoadAssetBundle::LoadLocal() const {
    std::filesystem::path file = bundle_url();
    if (file.is_relative()) file = Engine::Files::streamingFolder() / file;
    try {
        if (Engine::Files::Exists(file)) return Engine::Package::Open(Engine::Files::Read(file), NameOf(bundle_url()));
    } catch (const Engine::FileError& error) {
        LogMessage(error.what(), true);
    }
    return nullptr;
}

Package LoadAssetBundle::Load() {
    loadPrepared = true;
    Package package = LoadLocal();
    // Receivers are called before Dispose, which would clear them, and they get null when the file
    // could not be read.
    OnLoadDone(package);
    OnLoadDone.Clear();
    Dispose();
    return package;
}

void LoadAssetBundle::HandleWaitServerConnection(bool isShow) {
    if (isShow) {
        // Repeated calls keep the one panel that is already up.
        if (!server_panel) server_panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true);
    } else if (server_panel) {
        server_panel->HideMessage();
        server_panel = nullptr;
    }
}

void LoadAssetBundle::LogAnalytics(const std::string& value) const {
    AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, analyticsTable, value);
}

void LoadAssetBundle::CloseNetworkPanel() {
    if (network_panel) network_panel->HideMessage();
    network_panel = nullptr;
}

void LoadAssetBundle::UpdateNetworkNotice() {
    // After a failed attempt last_error is set, and the notice is no longer opened or closed here.
    // Before that, it shows only while a scene transition runs offline, and goes when either
    // condition ends.
    if (!last_error.empty()) return;
    const bool transition = SceneLoaderBase::IsLoadingLevel();
    if (network_panel) {
        if (!transition || Device::isOnline()) CloseNetworkPanel();
    } else if (transition && !Device::isOnline()) {
        network_panel = WarningPanel::Show(WaitAllowInternet::LangTextWaitNetworcConnection(), true);
    }
}

void LoadAssetBundle::UseAlternativeServer(const std::string& backup_root) {
    // The flag is static, so one failing loader moves the later requests of all loaders that have
    // a backup address.
    isUsingAlternativeServer = true;
    LogMessage("Change server from: " + ZelkSettings::settings().global_bundle_storage_path + " to: " + backup_root,
               true);
    LogAnalytics("Change server");
}

bool LoadAssetBundle::IsBreakOnError(std::string message) {
    if (message.empty()) message = "Skip on lost connection";
    LogMessage("Load error: " + message + ". URL: " + bundle_url(), true);
    // A message equal to the last one is not sent to analytics again, so a repeating error is
    // reported once.
    if (message != last_error) LogAnalytics(message);
    // The count is checked before it is lowered: with 3 attempts, three errors bring it to 0 and
    // the fourth ends the load with null.
    if (attempts_left <= 0) {
        BreakLoad(nullptr);
        return true;
    }
    --attempts_left;
    LogMessage("Attempts left:" + std::to_string(attempts_left));
    last_error = message;
    return false;
}

// Ends a load after success and failure alike. The panels are hidden before the result goes out,
// so receivers do not run beneath them.
void LoadAssetBundle::BreakLoad(Package result) {
    ServiceMessage::Hide(0);
    CloseNetworkPanel();
    OnLoadDoneReturn(std::move(result));
}

void LoadAssetBundle::OnLoadDoneReturn(Package result) {
    loaddedBundle = result;
    // Set before the event, so a receiver that asks hasFinished() from inside its callback already
    // gets true.
    delivered = true;
    if (!OnLoadDone)
        LogMessage(
            "Load '" + (result ? result->name() : std::string()) +
                "' bundle has no receiver for OnComplete callback. Is left in memory permanently. It is strongly "
                "recommended to manage the downloaded AssetBundles for free resources.",
            true);
    OnLoadDone(result);
}

Routine LoadAssetBundle::GetInstruction() {
    // The routine may outlive every other holder of the loader.
    const auto self = shared_from_this();
    // No notice left over the screen, and no request left running.
    const AtEnd cleanup{[this] {
        // This guard is declared after `self` and is therefore destroyed first, while the loader
        // is still alive.
        CloseNetworkPanel();
        if (load_operation) load_operation->Abort();
        load_operation = nullptr;
    }};
    // A zero hash means no version was chosen. It must be replaced before IsCached and the request
    // use it as part of the cache key.
    if (bundle_hash.IsZero()) SetGlobalVersion();
    const std::string address = bundle_url();
    const std::string name = NameOf(address);

    // An identifier that is not a URL is treated as a local path and needs no network, cache or
    // retries.
    if (!IsValidURL()) {
        LogMessage("Start Local load: " + address);
        co_await NextFrame();
        OnLoadDoneReturn(LoadLocal());
        co_return;
    }

    attempts_left = allowed_attempts;
    cached_version = IsCached();
    LogMessage("Start Load: " + address + " Cached: " + (cached_version ? "True" : "False"));
    if (!cached_version) {
        LogMessage("Is Cached: " + address + " Cached: False");
        if (allow_wait_connection) {
            co_await NetworkReachabilityHandler::WaitAllowLoading(
                [this] { return allow_wait_connection && !isDone_; },
                [this] { return loadMode == LoadMode::modeLoadForNextScene && SceneLoaderBase::IsLoadingLevel(); });
        } else if (!Device::isOnline()) {
            LogMessage("Skip Load: " + address + " Not Reachable network");
            BreakLoad(nullptr);
            co_return;
        }
        LogAnalytics("Started");
    }

    // The backup address is the same one with its root exchanged: with roots "main" and "spare",
    // "main/en.locale" becomes "spare/en.locale".
    const std::string& backup_root = CurrentBundlesSettings().global_bundle_storage_alernativePath;
    const std::string& main_root = ZelkSettings::settings().global_bundle_storage_path;
    // With no main root to replace, there is no backup address at all, so an error never switches for nothing.
    const std::string backup =
        backup_root.empty() || main_root.empty() ? std::string() : ReplaceAll(address, main_root, backup_root);

    while (true) {
        // The loader may have finished during the network wait or the pause between attempts, and
        // then no new request may start.
        if (isDone_) co_return;
        // Chosen anew on each pass, so a switch to the backup server, even one made by another
        // loader, applies to the next request.
        const std::string request_url = isUsingAlternativeServer && !backup.empty() ? backup : address;
        load_operation = std::make_shared<PackageRequest>(request_url, name, bundle_hash);
        // A local pointer keeps this request usable if load_operation is cleared while the routine
        // is paused.
        const auto operation = load_operation;
        std::optional<double> stall_deadline;
        float last_progress = 0;

        while (!operation->isDone() && !isDone_) {
            const float now_progress = operation->progress();
            // The first frame without progress sets the deadline, and any progress removes it.
            // With a limit of 35 seconds, a download stuck since second 10 breaks off at about
            // second 45, but a small step at second 44 starts the wait over.
            if (std::abs(now_progress - last_progress) < 1e-6f) {
                if (!stall_deadline)
                    stall_deadline = Time::exact(Clock::Real) + stallLimit;
                else if (Time::HasReached(*stall_deadline, Clock::Real))
                    break;
            } else {
                stall_deadline.reset();
                last_progress = now_progress;
            }
            if (!cached_version) {
                // Zero means not known yet, so the header is tried each frame until it holds a
                // whole positive number.
                if (content_length == 0) {
                    const std::string header = operation->Header("Content-Length");
                    char* end = nullptr;
                    const long long length = std::strtoll(header.c_str(), &end, 10);
                    if (!header.empty() && end && *end == '\0' && length > 0) content_length = length;
                }
                UpdateNetworkNotice();
            }
            co_await NextFrame();
        }

        std::string error;
        bool retry_now = false;
        // Checked before the other outcomes, so a loader finished from outside drops its request
        // without reporting an error or using an attempt.
        if (isDone_) {
            operation->Abort();
            load_operation = nullptr;
            co_return;
        } else if (!operation->isDone()) {
            operation->Abort();
            error = "Timeout";
        } else if (operation->responseCode() == 404) {
            // A missing package is not retried and does not go to the backup server. The load ends
            // with null, on mobile after the update prompt if that is allowed.
            load_operation = nullptr;
            if (allow_update_app_dialogue && !IsDesktopOrEditor()) {
                ServiceMessage::Hide(0);
                LogAnalytics("Not found " + request_url);
                const Ref<WarningPanel> prompt = WarningPanel::ShowUpdateApplication();
                // Android's prompt stays until the game is updated. Elsewhere it can be closed, and then
                // nothing would ever uncover the screen.
                while (true) {
                    if (isDone_) co_return;
                    if (!prompt && Device::platform() != Platform::Android) break;
                    co_await NextFrame();
                }
            }
            BreakLoad(nullptr);
            co_return;
        } else if (operation->isNetworkError() || operation->isHttpError()) {
            // The first error on the main server costs no attempt: it only switches servers.
            // Errors count once the backup is in use or when there is none.
            if (backup.empty() || isUsingAlternativeServer) {
                error = operation->error() + "|Code:" + std::to_string(operation->responseCode());
            } else {
                UseAlternativeServer(backup_root);
                retry_now = true;
            }
        } else {
            LogMessage("Complete: " + request_url + " Cached: " + (cached_version ? "True" : "False"));
            if (operation->progress() == 1) {
                loaddedBundle = operation->TakePackage();
                if (loaddedBundle) {
                    if (!cached_version) {
                        LogAnalytics("Done");
                        // Runs after TakePackage has stored the new version, so older ones go only
                        // once their replacement is there.
                        PathInfo::ClearOtherCachedVersions(request_url, bundle_hash);
                    }
                    load_operation = nullptr;
                    BreakLoad(loaddedBundle);
                    co_return;
                }
                // The bytes came in full but gave no package; this counts as a normal failed
                // attempt.
                error = "Bundle is Null|Code:" + std::to_string(operation->responseCode());
            } else {
                LogAnalytics("Not fully downloaded");
                LogMessage("Bundle was loaded not fully: " + request_url + ":" +
                           std::to_string(operation->downloadedBytes()) + "/" + std::to_string(content_length));
                ClearAllCachedVersions();
                // Counted as an error: a server that keeps cutting the package short must not hold the load.
                error = "Not fully downloaded";
            }
        }
        load_operation = nullptr;
        // After a server switch the next request starts at once, with no attempt used and no
        // delay.
        if (retry_now) continue;

        if (IsBreakOnError(error)) co_return;
        // A second charge for the same error, so loads here give up sooner: 3 attempts fall to 1
        // after the first failure and run out during the second. The unchanged message keeps
        // analytics from logging it twice.
        if (!allow_wait_connection || IsDesktopOrEditor())
            if (IsBreakOnError(last_error)) co_return;
        // Real time, so that a transition begun while the game is paused still retries.
        co_await Engine::Wait(Device::isEditor() ? retryDelayEditor : retryDelay, Clock::Real);
    }
}

}
