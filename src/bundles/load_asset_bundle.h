#pragma once

#include "engine/platform/http.h"
#include "engine/platform/packages.h"
#include "framework/scenes/loadable.h"

namespace Zelk {
class WarningPanel;
}

namespace Zelk::AssetBundles {

using Package = std::shared_ptr<Engine::Package>;
using PackageHash = Engine::PackageHash;

/// One running fetch of a package: from the cache when that version is there, else from the server, and into the
/// cache once it is whole.
class PackageRequest {
public:
    PackageRequest(std::string url, std::string name, PackageHash hash);

    bool isDone() const { return !request || request->isDone(); }
    float progress() const;
    int responseCode() const { return request ? request->status() : 200; }
    bool isNetworkError() const { return request && request->isNetworkError(); }
    bool isHttpError() const { return request && request->isHttpError(); }
    std::string error() const { return request ? request->error() : ""; }
    std::string Header(std::string_view header) const { return request ? request->Header(header) : ""; }
    std::size_t downloadedBytes() const { return request ? request->body().size() : 0; }
    const std::string& url() const { return url_; }
    void Abort() {
        if (request) request->Abort();
    }
    /// The package, opened and cached; none when the bytes are not one.
    Package TakePackage();

private:
    std::string url_;
    std::string name;
    PackageHash hash;
    std::shared_ptr<Engine::HttpRequest> request;
    Package cached;
};

/// The loader of one content package, as a transition's work or on its own.
class LoadAssetBundle : public LoadableObject {
public:
    using Callback = Engine::Delegate<Package>;

    static constexpr const char* analyticsTable = "asset_bundle";
    static constexpr float requestTimeout = 30;
    static constexpr float stallLimit = 35;
    static constexpr float retryDelay = 3;
    static constexpr float retryDelayEditor = 0.5f;

    PackageHash bundle_hash;
    Engine::Event<Package> OnLoadDone;
    bool allow_wait_connection = true;
    bool allow_update_app_dialogue = true;
    int allowed_attempts = 3;
    int attempts_left = 3;
    std::string last_error;
    bool cached_version = false;
    static inline bool isUsingAlternativeServer = false;
    Package loaddedBundle;
    std::shared_ptr<PackageRequest> load_operation;
    Ref<WarningPanel> network_panel;
    Ref<WarningPanel> server_panel;

    explicit LoadAssetBundle(std::string bundle_url);
    ~LoadAssetBundle() override;

    LoadAssetBundle& OnComplete(Callback callback);
    LoadAssetBundle& SetGlobalVersion();
    LoadAssetBundle& SetVersion(std::uint32_t version);
    LoadAssetBundle& SetHash(PackageHash hash);
    LoadAssetBundle& SetWaitNetworkReachable(bool wait);
    LoadAssetBundle& AllowUpdateApp(bool allow);
    LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? 3 : 0); }
    LoadAssetBundle& AllowRestartAfterError(int attempts);
    LoadAssetBundle& ClearAllCachedVersions();
    LoadAssetBundle& SetURL(std::string url);
    LoadAssetBundle& Reset();

    std::string bundle_url() const { return identifier(); }
    /// Done, or handing its result on right now: either way it never loads again.
    bool hasFinished() const { return isDone_ || delivered; }
    bool IsCached() const;
    /// The file-name part of an address, by which the cache knows a package.
    static std::string NameOf(const std::string& address);
    /// Editors and desktop players on macOS and Windows, where nobody is asked to update or to wait.
    static bool IsDesktopOrEditor();

    float progress() const override;
    void Dispose() override;
    /// Reads the package from a local file at once.
    Package Load();
    void HandleWaitServerConnection(bool isShow = true);

protected:
    Routine GetInstruction() override;
    void OnLoadDoneReturn(Package result);
    void BreakLoad(Package result);

private:
    bool IsBreakOnError(std::string message);
    void UseAlternativeServer(const std::string& backup_root);
    void CloseNetworkPanel();
    void UpdateNetworkNotice();
    void LogAnalytics(const std::string& value) const;
    Package LoadLocal() const;

    bool delivered = false;
};

}
