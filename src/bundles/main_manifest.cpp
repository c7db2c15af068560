/*
 * Loads the main manifest package, parses its JSON into package names and hashes, and keeps the
 * result in static members shared by the whole program. Callers go through GetManifest, which
 * answers from the kept result, joins a load in progress or starts a new loader. When the loader
 * finishes, BufferManifest stores the outcome and drops the loader. The language functions then
 * read the parsed list to find out which languages have packages.
 */
#include "bundles/main_manifest.h"

#include "bundles/bundles_settings.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/settings/path_info.h"
#include "framework/settings/zelk_settings.h"
#include "framework/utils/stamps.h"

namespace Zelk::AssetBundles {

using Engine::Preferences;

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view json) {
    try {
        const Engine::Data data = Engine::Data::Parse(json, assetName);
        if (!data.isMap()) return nullptr;
        auto manifest = std::make_shared<AssetBundleManifest>();
        for (const auto& [name, hash] : data.members()) {
            const auto parsed = hash.isText() ? PackageHash::Parse(hash.AsText()) : std::nullopt;
            // One unreadable hash rejects the whole manifest, so a caller never gets a partly
            // filled table.
            if (!parsed) return nullptr;
            manifest->names.push_back(name);
            manifest->hashes[name] = *parsed;
        }
        return manifest;
    } catch (const std::exception& error) {
        LogMessage(std::string("Unreadable manifest: ") + error.what(), true);
        return nullptr;
    }
}

PackageHash AssetBundleManifest::GetAssetBundleHash(const std::string& name) const {
    const auto found = hashes.find(name);
    return found == hashes.end() ? PackageHash() : found->second;
}

LoadManifestBundle::LoadManifestBundle(std::string manifest_url) : LoadAssetBundle(std::move(manifest_url)) {
    allow_update_app_dialogue = false;
    allowed_attempts = 0;
    // The qualified name matters: this class declares its own OnLoadDone, which hides the base
    // event. The base one delivers the package, and OnPackage turns it into the manifest that the
    // other one delivers.
    LoadAssetBundle::OnLoadDone.Add(this, &LoadManifestBundle::OnPackage);
}

LoadManifestBundle& LoadManifestBundle::OnComplete(ManifestCallback callback) {
    OnLoadDone.Add(std::move(callback));
    return *this;
}

std::string LoadManifestBundle::GetMainManifestURL() {
    return PathInfo(MainPackagePrefix(), PathInfo::GetPlatformFolderName()).Path(Language::None);
}

void LoadManifestBundle::OnPackage(Package package) {
    // Stays null when the package failed, has no such entry or holds unreadable text. Listeners
    // are called in those cases too, with null.
    Manifest manifest;
    if (package) {
        if (const auto text = package->Read(AssetBundleManifest::assetName))
            manifest = AssetBundleManifest::Parse(*text);
        // The manifest is read; the package itself is not needed past this frame.
        NextFrameCall::Add({Engine::unowned, [package] { package->Unload(); }});
    }
    OnLoadDone(manifest);
    OnLoadDone.Clear();
}

std::shared_ptr<LoadManifestBundle> MainManifest::GetManifest(LoadManifestBundle::ManifestCallback result_call,
                                                              bool force_up_version) {
    if (!result_call) throw std::invalid_argument("resul_call");
    // NotFound is a kept answer just like Loaded, so a failed load is not tried again until a
    // forced call or an Unload().
    if (!force_up_version && (manifest_state == State::Loaded || manifest_state == State::NotFound)) {
        result_call(instance);
        return nullptr;
    }
    // Even a forced call joins a load that is still running, and then leaves the version counter
    // as it is.
    if (loader && !loader->isDone()) {
        loader->OnComplete(std::move(result_call));
        return loader;
    }
    if (!IsEnabledManifestLogic()) {
        manifest_state = State::NotFound;
        result_call(nullptr);
        return nullptr;
    }

    const BundlesSettingsData& settings = CurrentBundlesSettings();
    // The counter makes the requested version change. With 3 stored, a due check stores 4 and asks
    // for the global version times 5; a later start with no check due reads 4 and asks for times 5
    // again.
    int cache_version = Preferences::GetInt(lastManifestCachePref, 0) % 15;
    // A reload after Unload() finds the state Unloaded rather than Empty, so unless forced it does
    // not raise the counter.
    if (Engine::Device::isOnline() &&
        (force_up_version || (manifest_state == State::Empty &&
                              (settings.update_manifest_delay <= 0 ||
                               Utils::HasTimePassed(timeCheckManifestPref, settings.update_manifest_delay))))) {
        ++cache_version;
        Preferences::SetInt(lastManifestCachePref, cache_version);
        if (settings.update_manifest_delay > 0) Utils::SetCurrentTimeToPref(timeCheckManifestPref);
    }

    // The previous instance stays readable until BufferManifest replaces it.
    manifest_state = State::Empty;
    loader = std::make_shared<LoadManifestBundle>();
    loader->OnComplete(&MainManifest::BufferManifest);
    loader->OnComplete(std::move(result_call));
    loader->SetVersion(ZelkSettings::settings().global_assets_version() *
                       static_cast<std::uint32_t>(cache_version + 1));
    loader->AllowUpdateApp(false);
    loader->AllowRestartAfterError(0);
    loader->SetWaitNetworkReachable(settings.wait_network_for_sounds);
    // A cached manifest may arrive inside this call, and its arrival forgets the loader.
    const auto running = loader;
    running->LoadOnZeroScene();
    return running;
}

// A load in progress is not stopped; when it arrives, it fills the instance and the state again.
void MainManifest::Unload() {
    instance = nullptr;
    manifest_state = State::Unloaded;
}

bool MainManifest::IsEnabledManifestLogic() {
    return ZelkSettings::AllowedAssetBundles() &&
           !BundleManifestStateExtension::HasState(CurrentBundlesSettings().manifest_state, ManifestLogic::Disabled);
}

void MainManifest::BufferManifest(Manifest manifest) {
    instance = manifest;
    manifest_state = manifest ? State::Loaded : State::NotFound;
    loader = nullptr;
}

void MainManifest::UpdateAvailableLanguagesList(Manifest manifest) {
    if (!manifest ||
        !BundleManifestStateExtension::HasState(CurrentBundlesSettings().manifest_state, ManifestLogic::CheckLanguages))
        return;
    const auto languages = GetAvailableInManifes(manifest, nullptr);
    // In the editor the list is worked out but not stored. Elsewhere it overwrites the shared
    // settings in place.
    if (languages && !Engine::Device::isEditor())
        const_cast<ZelkSettingsData&>(ZelkSettings::settings()).available_languages = *languages;
}

std::optional<std::vector<Language>>
MainManifest::GetAvailableInManifes(Manifest manifest, std::vector<std::string>* not_localized_result) {
    if (!manifest) {
        if (Engine::Device::isDebugBuild())
            Log::Warning("Main Asset Bundle Manifest are not found and added available languages skipped.\nAsset "
                         "Bundle with main Manifest must be placed: " +
                         LoadManifestBundle::GetMainManifestURL());
        return std::nullopt;
    }
    std::vector<Language> list = ZelkSettings::settings().localized_local_storage;
    const std::size_t postfix = LanguagePackagePostfix().size();
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        // Cuts the postfix's length off the end and parses the rest as a language: with a postfix
        // of 5 characters, a name of 12 is parsed by its first 7. Names no longer than the postfix
        // count as not localized.
        const auto lang = name.size() > postfix
                              ? Engine::ParseEnum<Language>(name.substr(0, name.size() - postfix), true)
                              : std::nullopt;
        if (lang && *lang != Language::None) {
            // A language already in the local storage list is not added twice.
            if (std::ranges::find(list, *lang) == list.end()) list.push_back(*lang);
        } else if (not_localized_result) {
            not_localized_result->push_back(name);
        }
    }
    return list;
}

}
