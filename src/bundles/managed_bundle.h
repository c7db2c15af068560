/*
 * Describes a package as plain set-up data and carries its run-time state beside it. Methods that
 * return the entry can be chained: the settings and listeners come first and a load method last,
 * because a cached package may arrive inside the load call and the loader they act on is then
 * gone. A listener added after that would wait for the next load.
 */
#pragma once

#include "bundles/load_asset_bundle.h"
#include "framework/localization/languages.h"
#include "framework/settings/path_info.h"

namespace Zelk::AssetBundles {

// A forward declaration is enough, as the class appears here only inside a shared_ptr parameter.
class AssetBundleManifest;

/// One of the project's packages: where it lives, which scenes need it, and the package itself while in memory.
/// As an offer it never redirects a transition: it queues its download for the scenes that need it, and drops the
/// package from memory in the others.
class ManagedBundle : public ISceneOffer {
public:
    using Callback = LoadAssetBundle::Callback;

    // A marker rather than a folder: GetURL puts the global version folder from the settings in
    // its place.
    static constexpr const char* globalVersionFolder = "gvf";
    // The largest 32-bit int, recognised by an exact comparison.
    static constexpr int infinityAttempts = 2147483647;

    // Null unless the package is in memory.
    Package bundle;
    // May exist without running, since the chained settings create it too. Null again after a
    // successful load.
    std::shared_ptr<LoadAssetBundle> loader;
    PathInfo path;
    std::string versionFolder = globalVersionFolder;
    // 0 means no restart after an error.
    int allowRestartAfterErrorAttemts = 3;
    std::vector<std::string> dependentScenesArray;
    bool dependentAllScenes = false;
    bool localized = false;
    // Read by IsNeedPrepareLoad, and without effect when dependentAllScenes is set.
    bool awakePrepare = false;
    // Acts through TryShow, so it matters only for an entry with listed scenes that is registered
    // as an offer.
    bool unloadOnOtherScenes = false;
    // Outlives single loads and Dispose(), and is not copied with the entry.
    Engine::Event<Package> eachLoad;

    ManagedBundle() = default;
    ManagedBundle(PathInfo path, bool localized) : path(std::move(path)), localized(localized) {}
    ManagedBundle(const ManagedBundle& other);
    /// Copies the set-up alone, never a package or a loader.
    ManagedBundle& operator=(const ManagedBundle& other);
    ~ManagedBundle() override;

    bool isLoaded() const { return bundle != nullptr; }
    Package loadedBundle() const { return bundle; }
    float progress() const;
    std::string name() const;
    bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
    bool isInfinityAttemptsRestartAfterError() const { return allowRestartAfterErrorAttemts == infinityAttempts; }

    ManagedBundle& LoadForNextScene();
    ManagedBundle& LoadAsync();
    ManagedBundle& LoadOnZeroScene();
    std::shared_ptr<LoadAssetBundle> GetLoader();
    void AbortLoad();
    virtual void Dispose();
    void Unload(bool unloadAllLoadedObjects);

    ManagedBundle& OnNextLoad(Callback callback);
    ManagedBundle& OnComplete(Callback callback) { return OnNextLoad(std::move(callback)); }
    ManagedBundle& OnEachLoad(Callback callback);
    ManagedBundle& WaitNetworkReachable(bool wait);
    ManagedBundle& AllowRestartAfterError(bool allow);
    ManagedBundle& AllowRestartAfterError(int attempts);
    ManagedBundle& AllowUpdateApp(bool allow);
    ManagedBundle& SetTargetLang(Language language);
    ManagedBundle& SetHash(PackageHash hash);
    void UnsubscribeNextLoad(const Callback& callback);
    void Unsubscripted(const Callback& callback) { UnsubscribeNextLoad(callback); }

    PackageHash GetHash() const;
    void SetHash(std::shared_ptr<AssetBundleManifest> manifest);
    void InitHash();
    bool IsGlobalVersionFolder() const { return versionFolder == globalVersionFolder; }
    bool IsCached() const;
    bool IsCached(Language language, PackageHash hash) const;
    std::string GetURL(Language language = Language::None, bool allow_editor_redirect = true) const;
    std::string ToString() const;

    /// The named entry's bytes.
    bool TryLoadAsset(const std::string& asset_name, std::string& result) const;

    void InitDependentLogic();
    bool IsNeedPrepareLoad() const;
    bool PrepareLoadAction();
    void OnBundleLoaded(Package package);

    // The path alone decides: entries that differ only in version folder or scenes are equal, and
    // the hash code agrees with that.
    bool Equals(const ManagedBundle& other) const { return path == other.path; }
    bool operator==(const ManagedBundle& other) const { return Equals(other); }
    std::size_t GetHashCode() const { return std::hash<PathInfo>()(path); }

    // An entry for all scenes counts as empty, because it has no particular scene to wait for.
    bool IsEmpty() const override { return dependentAllScenes || dependentScenesArray.empty(); }
    bool IsValid() const override { return true; }
    int priority() const override { return 500; }
    OfferReply TryShow(const std::string& current, const std::string& target) override;
    SceneNames ScenesList() const override { return {dependentScenesArray.begin(), dependentScenesArray.end()}; }
    std::string OfferScene() const override { return name(); }

    void Describe(Engine::Fields& field);

private:
    std::shared_ptr<LoadAssetBundle> PrepareLoader(const std::string& url = "");
    bool InScenes(const std::string& scene) const;

    // True while the current loader carries the OnBundleLoaded listener. Reset it whenever the
    // loader is replaced or dropped.
    bool subscribed = false;
};

}
