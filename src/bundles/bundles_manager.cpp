/*
 * Loads the package settings on first use and gives out pointers into their package list. Start-up
 * fetches the main manifest, lets each package set up its dependent logic, then waits for scene 0
 * to unload before it starts the background loads, one after another. A manual refresh asks for
 * the manifest again, then reloads the packages in memory along with the current scene. While
 * packages are off the settings are null, so lookups return null and the count is 0.
 */
#include "bundles/bundles_settings.h"
#include "bundles/main_manifest.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "framework/runtime/awake_static.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/zelk_settings.h"
#include "framework/views/canvas_constructor.h"

namespace Zelk::AssetBundles {

using SceneManagement::SceneLoaderBase;

namespace {

Engine::Asset<BundlesSettingsData>& Loaded() {
    static Engine::Asset<BundlesSettingsData> loaded;
    return loaded;
}

}

BundlesSettingsData* BundlesManager::settings() {
    return Init();
}

// The record is looked up on the first call made while packages are on. If none is found, a
// default one is kept in its place, so later calls return the same object.
BundlesSettingsData* BundlesManager::Init() {
    if (!ZelkSettings::AllowedAssetBundles()) return nullptr;
    auto& loaded = Loaded();
    if (!loaded) {
        loaded = Engine::Record::LoadAs<BundlesSettingsData>(resourceName);
        if (!loaded) loaded = std::make_shared<BundlesSettingsData>();
    }
    return loaded.get();
}

std::string BundlesManager::logTag() {
    return Engine::Device::isEditor() ? "<color=#00EEB2 ><b>AssetBundles Storage ► </b></color>"
                                      : "AssetBundle Storage ► ";
}

void BundlesManager::StaticAwake() {
    AwakeStatic::Done();
    if (ZelkSettings::AllowedAssetBundles()) MainManifest::GetManifest(&BundlesManager::PrepareLoaders);
}

// The pointer leads into the settings' vector, so do not keep it across a change to the list.
ManagedBundle* BundlesManager::GetBundle(int index) {
    BundlesSettingsData* data = settings();
    if (!data || index < 0 || index >= static_cast<int>(data->bundles.size())) return nullptr;
    return &data->bundles[static_cast<std::size_t>(index)];
}

ManagedBundle* BundlesManager::GetBundle(const std::string& postfix) {
    BundlesSettingsData* data = settings();
    if (!data) return nullptr;
    for (ManagedBundle& bundle : data->bundles)
        if (bundle.path.postfix == postfix) return &bundle;
    return nullptr;
}

int BundlesManager::CountBundles() {
    BundlesSettingsData* data = settings();
    return data ? static_cast<int>(data->bundles.size()) : 0;
}

void BundlesManager::LoadForNextScene(int bundleIndex, ManagedBundle::Callback completed) {
    if (ManagedBundle* bundle = GetBundle(bundleIndex)) bundle->OnNextLoad(std::move(completed)).LoadForNextScene();
}

void BundlesManager::LoadAsync(int bundleIndex, ManagedBundle::Callback completed) {
    if (ManagedBundle* bundle = GetBundle(bundleIndex)) bundle->OnNextLoad(std::move(completed)).LoadAsync();
}

void BundlesManager::UpdateAndReloadAllBundles() {
    MainManifest::GetManifest(&MainManifest::UpdateAvailableLanguagesList, true);
    MainManifest::GetManifest(&BundlesManager::ReloadAllBundlesAndScene);
}

void BundlesManager::ReloadAllBundlesAndScene(std::shared_ptr<AssetBundleManifest> manifest) {
    BundlesSettingsData* data = settings();
    if (!manifest || !data) return;
    for (ManagedBundle& bundle : data->bundles) {
        if (!bundle.isLoaded()) continue;
        // The flag is down only while Unload runs; its former value is back before the new load is
        // queued.
        const bool all = std::exchange(bundle.dependentAllScenes, false);
        bundle.Unload(false);
        bundle.dependentAllScenes = all;
        bundle.LoadForNextScene();
    }
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName(), -1);
}

void BundlesManager::PrepareLoaders(std::shared_ptr<AssetBundleManifest>) {
    if (BundlesSettingsData* data = settings())
        for (ManagedBundle& bundle : data->bundles) bundle.InitDependentLogic();
    Engine::World::OnSceneUnloaded.Add(&BundlesManager::ZeroSceneUnload);
}

void BundlesManager::ZeroSceneUnload(const Engine::Scene& scene) {
    if (scene.buildIndex() != 0) return;
    // Unsubscribing first keeps a later unload of scene 0 from starting the chain again.
    Engine::World::OnSceneUnloaded.Remove(&BundlesManager::ZeroSceneUnload);
    PrepareNext(nullptr);
}

void BundlesManager::PrepareNext(Package) {
    // The index moves on before the load starts, so the callback resumes at the next package. If 1
    // and 2 of three packages need loading, the first call skips 0 and starts 1, whose callback
    // starts 2. The argument is unused, so a null package moves the chain on too.
    for (int count = CountBundles(); prepareNowIndex < count;) {
        ManagedBundle* bundle = GetBundle(prepareNowIndex++);
        if (bundle->IsNeedPrepareLoad()) {
            bundle->OnNextLoad(&BundlesManager::PrepareNext).LoadAsync();
            return;
        }
    }
}

void BundlesManager::AddReloadBundlesToHiddenMenu(const Ref<Engine::RectTransform>& parent) {
    CanvasConstructor::AddButton(parent, "Update bundles", &BundlesManager::UpdateAndReloadAllBundles);
}

}
