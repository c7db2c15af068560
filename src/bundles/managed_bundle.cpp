/*
 * Moves a package from its address into memory and out again. The load methods go through
 * PrepareLoadAction, which makes sure there is a loader with an address and a version and
 * subscribes OnBundleLoaded to it; on arrival that method stores the package and lets the loader
 * go. Settings made through the chained methods live on the loader and so last for one load, while
 * the set-up fields and the eachLoad listeners stay with the entry. InitDependentLogic and TryShow
 * tie the same steps to scene changes.
 */
#include "bundles/managed_bundle.h"

#include "bundles/bundles_settings.h"
#include "bundles/main_manifest.h"
#include "engine/platform/files.h"
#include "engine/scene/fields.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/zelk_settings.h"
#include "framework/store/const_settings.h"

namespace Zelk::AssetBundles {

using SceneManagement::SceneLoaderBase;

// The eachLoad listeners stay behind as well. A loader could not be shared in any case, since its
// listener captures the entry that subscribed it.
ManagedBundle::ManagedBundle(const ManagedBundle& other)
    : ISceneOffer(other), path(other.path), versionFolder(other.versionFolder),
      allowRestartAfterErrorAttemts(other.allowRestartAfterErrorAttemts),
      dependentScenesArray(other.dependentScenesArray), dependentAllScenes(other.dependentAllScenes),
      localized(other.localized), awakePrepare(other.awakePrepare), unloadOnOtherScenes(other.unloadOnOtherScenes) {}

// The target keeps its own package and loader, and a loader prepared earlier keeps the address it
// was made with.
ManagedBundle& ManagedBundle::operator=(const ManagedBundle& other) {
    if (this == &other) return *this;
    path = other.path;
    versionFolder = other.versionFolder;
    allowRestartAfterErrorAttemts = other.allowRestartAfterErrorAttemts;
    dependentScenesArray = other.dependentScenesArray;
    dependentAllScenes = other.dependentAllScenes;
    localized = other.localized;
    awakePrepare = other.awakePrepare;
    unloadOnOtherScenes = other.unloadOnOtherScenes;
    return *this;
}

ManagedBundle::~ManagedBundle() {
    // The loader can outlive the entry, because its routine holds it, and its listener points back
    // at this entry.
    if (loader) loader->Dispose();
}

// Only the set-up is described; the package, the loader and the listeners exist at run time alone.
void ManagedBundle::Describe(Engine::Fields& field) {
    field("path", path);
    field("versionFolder", versionFolder);
    field("allowRestartAfterErrorAttemts", allowRestartAfterErrorAttemts);
    field("dependentScenesArray", dependentScenesArray);
    field("dependentAllScenes", dependentAllScenes);
    field("localized", localized);
    field("awakePrepare", awakePrepare);
    field("unloadOnOtherScenes", unloadOnOtherScenes);
}

// A loader's progress takes precedence, even while an earlier package is still in memory.
float ManagedBundle::progress() const {
    if (loader) return loader->progress();
    return isLoaded() ? 1.f : 0.f;
}

// While a loader exists, its address decides the name. Otherwise a localized entry is named after
// the current language, so the name changes with the language, and a plain one after the last part
// of its postfix: "ui/shop" gives "shop".
std::string ManagedBundle::name() const {
    if (loader) return LoadAssetBundle::NameOf(loader->bundle_url());
    if (localized) return Engine::ToLower(Engine::EnumName(Languages::GetLanguage())) + path.postfix;
    const std::size_t slash = path.postfix.rfind('/');
    return slash == std::string::npos ? path.postfix : path.postfix.substr(slash + 1);
}

// Returns the loader to configure or start, creating it if needed but never starting it. An empty
// url means the entry's own address.
std::shared_ptr<LoadAssetBundle> ManagedBundle::PrepareLoader(const std::string& url) {
    // A finished loader never runs again: listeners added to it would never be called. One that is handing on
    // its result is finished too, or a listener that asks for another load would restart it under its own routine.
    if (loader && loader->hasFinished()) {
        loader->Dispose();
        loader = nullptr;
    }
    if (!loader) {
        loader = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
        // The new loader does not carry the OnBundleLoaded listener yet, so PrepareLoadAction has
        // to add it again.
        subscribed = false;
        InitHash();
    } else if (!url.empty()) {
        loader->SetURL(url);
        // The manifest lookup goes by name(), which follows the loader's address, so a new address
        // needs its hash worked out again. Call SetTargetLang before SetHash, or this step may
        // replace the hash that was set.
        InitHash();
    }
    loader->AllowRestartAfterError(allowRestartAfterErrorAttemts);
    return loader;
}

std::shared_ptr<LoadAssetBundle> ManagedBundle::GetLoader() {
    return PrepareLoader();
}

ManagedBundle& ManagedBundle::OnNextLoad(Callback callback) {
    PrepareLoader()->OnComplete(std::move(callback));
    return *this;
}

ManagedBundle& ManagedBundle::OnEachLoad(Callback callback) {
    PrepareLoader();
    // Kept on the entry rather than on the loader, so it survives the change of loaders between
    // loads.
    eachLoad.Add(std::move(callback));
    return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait) {
    PrepareLoader()->SetWaitNetworkReachable(wait);
    return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(bool allow) {
    PrepareLoader()->AllowRestartAfterError(allow);
    return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
    PrepareLoader()->AllowRestartAfterError(attempts);
    return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allow) {
    PrepareLoader()->AllowUpdateApp(allow);
    return *this;
}

ManagedBundle& ManagedBundle::SetTargetLang(Language language) {
    PrepareLoader(GetURL(language));
    return *this;
}

ManagedBundle& ManagedBundle::SetHash(PackageHash hash) {
    PrepareLoader()->SetHash(hash);
    return *this;
}

void ManagedBundle::UnsubscribeNextLoad(const Callback& callback) {
    // Does not create a loader just to remove a listener, and leaves the eachLoad listeners alone.
    if (loader) loader->OnLoadDone.Remove(callback);
}

PackageHash ManagedBundle::GetHash() const {
    return loader ? loader->bundle_hash : PackageHash();
}

void ManagedBundle::SetHash(std::shared_ptr<AssetBundleManifest> manifest) {
    // The manifest may answer after the loader is gone, hence the check. An unlisted package gets
    // the all-zero hash.
    if (manifest && loader) loader->SetHash(manifest->GetAssetBundleHash(name()));
}

// Needs an existing loader. With CheckHashVersion the hash comes from the manifest, possibly after
// this method has returned; otherwise it follows from the version.
void ManagedBundle::InitHash() {
    if (BundleManifestStateExtension::HasState(CurrentBundlesSettings().manifest_state,
                                               ManifestLogic::CheckHashVersion)) {
        MainManifest::GetManifest({Engine::unowned, [this](Manifest manifest) { SetHash(manifest); }});
    } else if (IsGlobalVersionFolder()) {
        loader->SetGlobalVersion();
    } else {
        loader->SetVersion(ConstSettings::GetVersionNumber(versionFolder));
    }
}

bool ManagedBundle::IsCached() const {
    // False without a loader, even if the package is in the cache; the overload below needs no
    // loader.
    return loader && loader->IsCached();
}

bool ManagedBundle::IsCached(Language language, PackageHash hash) const {
    return Engine::PackageCache::IsCached(LoadAssetBundle::NameOf(GetURL(language)), hash);
}

std::string ManagedBundle::GetURL(Language language, bool) const {
    const std::string version =
        IsGlobalVersionFolder() ? ZelkSettings::settings().global_assets_version_folder() : versionFolder;
    return path.Path(language, Engine::Files::streamingFolder().string(), PathInfo::GetPlatformFolderName(), version);
}

std::string ManagedBundle::ToString() const {
    return GetURL(localized ? Languages::GetLanguage() : Language::None);
}

// On failure the result is left untouched.
bool ManagedBundle::TryLoadAsset(const std::string& asset_name, std::string& result) const {
    if (!bundle) return false;
    const auto bytes = bundle->Read(asset_name);
    if (!bytes) return false;
    result = *bytes;
    return true;
}

bool ManagedBundle::InScenes(const std::string& scene) const {
    return std::ranges::find(dependentScenesArray, scene) != dependentScenesArray.end();
}

void ManagedBundle::InitDependentLogic() {
    // Such a package is loaded at once and never registered as an offer, so scene changes do not
    // touch it.
    if (dependentAllScenes) {
        LoadForNextScene();
        return;
    }
    if (dependentScenesArray.empty()) return;
    // The entry lives in the settings for the whole run, so the offer may point into it.
    SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer>(std::shared_ptr<void>(), this));
    // The target may already be one of the scenes when the offer is added.
    if (InScenes(SceneLoaderBase::GetTargetSceneName())) LoadForNextScene();
}

// Tells whether the package should be fetched ahead of its scenes. One that may stay in memory is
// wanted whenever it is not loaded; one that is dropped in other scenes is wanted only while the
// cache lacks it.
bool ManagedBundle::IsNeedPrepareLoad() const {
    if (dependentAllScenes || !awakePrepare || isLoaded()) return false;
    if (!unloadOnOtherScenes || dependentScenesArray.empty()) return true;
    // Such a package is only warmed into the cache, not kept.
    const PackageHash hash = loader ? loader->bundle_hash
                             : IsGlobalVersionFolder()
                                 ? PackageHash::FromLast(ZelkSettings::settings().global_assets_version())
                                 : PackageHash::FromLast(ConstSettings::GetVersionNumber(versionFolder));
    return !IsCached(localized ? Languages::GetLanguage() : Language::None, hash);
}

// True means that the caller must start the loader; false means that the package was already there
// and waiting listeners have been served.
bool ManagedBundle::PrepareLoadAction() {
    if (bundle && bundle->name() == name()) {
        if (loader) {
            loader->OnLoadDone(bundle);
            loader->OnLoadDone.Clear();
        }
        LogMessage("Already loaded bundle: " + name());
        return false;
    }
    PrepareLoader();
    // Loading twice before the package arrives must not subscribe twice: the second OnBundleLoaded
    // would unload the very package that the first had just stored.
    if (!subscribed) {
        loader->OnComplete({Engine::unowned, [this](Package package) { OnBundleLoaded(package); }});
        subscribed = true;
    }
    return true;
}

ManagedBundle& ManagedBundle::LoadForNextScene() {
    // A loader that finished without leaving a package is cleared away, so that this call starts
    // afresh.
    if (!bundle && loader && loader->hasFinished()) Dispose();
    LogMessage(std::string("State: ") + (loader && loader->isDone() ? "True" : "False"));
    if (PrepareLoadAction()) {
        LogMessage("Init load for next scene bundle: " + name());
        // A cached package may arrive inside this call, and its arrival drops the entry's hold on the loader.
        const auto running = loader;
        running->LoadForNextScene();
    }
    return *this;
}

ManagedBundle& ManagedBundle::LoadAsync() {
    if (PrepareLoadAction()) {
        LogMessage("Init Async load bundle: " + name());
        // A cached package may arrive inside this call, and its arrival drops the entry's hold on the loader.
        const auto running = loader;
        running->LoadAsync();
    }
    return *this;
}

ManagedBundle& ManagedBundle::LoadOnZeroScene() {
    if (PrepareLoadAction()) {
        LogMessage("Init Zero scene load bundle: " + name());
        // A cached package may arrive inside this call, and its arrival drops the entry's hold on the loader.
        const auto running = loader;
        running->LoadOnZeroScene();
    }
    return *this;
}

void ManagedBundle::OnBundleLoaded(Package package) {
    // After a failure the earlier package, if there is one, stays in use, and the next
    // PrepareLoader replaces the finished loader.
    if (!package) {
        LogMessage("OnBundleLoaded is Null");
        return;
    }
    // The old package must be unloaded before the assignment below drops the entry's reference to
    // it.
    Unload(true);
    bundle = package;
    // Called once the package is stored, so listeners can already use TryLoadAsset.
    eachLoad(package);
    // The loader's own routine still holds it until it ends.
    loader = nullptr;
    subscribed = false;
    LogMessage("Loaded in memory " + package->name());
}

void ManagedBundle::Unload(bool unloadAllLoadedObjects) {
    if (!bundle) return;
    LogMessage("Unload from memory " + bundle->name());
    // No offer watches such a package, so a scene change will not bring it back.
    if (dependentAllScenes)
        LogMessage(
            bundle->name() +
                " is dependent all scenes but you call unload Bundle. You must Load again for use Assets in Bundle",
            true);
    // What was read from the package is a copy, so it outlives the package either way.
    (void)unloadAllLoadedObjects;
    bundle->Unload();
    bundle = nullptr;
}

// Listeners added by OnNextLoad go with the loader; a package already in memory stays.
void ManagedBundle::AbortLoad() {
    if (loader) loader->Dispose();
    loader = nullptr;
    subscribed = false;
}

// The load is stopped first, so that it cannot refill the entry. The set-up and the eachLoad
// listeners remain, and the entry can load again.
void ManagedBundle::Dispose() {
    AbortLoad();
    Unload(false);
}

// With "Shop" as the only scene and unloadOnOtherScenes set, going to "Shop" starts a load if the
// package is absent, and going on to "Map" unloads it. Without that flag it stays in memory.
OfferReply ManagedBundle::TryShow(const std::string& current, const std::string& target) {
    LogMessage("Check '" + name() + "'bundle dependencies for scene " + target);
    if (current == target) return OfferReply::Skipped;
    if (isLoaded()) {
        if (unloadOnOtherScenes && !InScenes(target)) Unload(false);
    } else if (InScenes(target)) {
        LoadForNextScene();
    }
    return OfferReply::Skipped;
}

}
