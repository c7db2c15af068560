#pragma once

#include "bundles/managed_bundle.h"
#include "engine/scene/record.h"

#include <cstdint>

namespace Zelk::AssetBundles {

enum class ManifestLogic : std::uint8_t { Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6 };

struct BundleManifestStateExtension {
    /// Every bit of `valid` is set in `current`.
    static bool HasState(ManifestLogic current, ManifestLogic valid) {
        return (static_cast<unsigned>(current) & static_cast<unsigned>(valid)) == static_cast<unsigned>(valid);
    }
};

/// The content-package side's own settings: the record "AssetBundlesSettings".
class BundlesSettingsData : public Engine::Record {
public:
    ManifestLogic manifest_state = ManifestLogic::Disabled;
    /// Days between fetches of the main manifest past the cache.
    int update_manifest_delay = 7;
    bool debug_mode = false;
    /// Whether the manifest and the sound packages wait for a network before downloading.
    bool wait_network_for_sounds = false;
    /// The backup storage root; empty for none.
    std::string global_bundle_storage_alernativePath;
    /// Index 0 is the per-language package, index 1 the language-independent one.
    std::vector<ManagedBundle> bundles{{PathInfo(".locale", false), true},
                                       {PathInfo("nonlanguage.locale", false), false}};

    void Describe(Engine::Fields& field) override;
};

/// The settings as loaded; defaults until then, and while packages are off.
const BundlesSettingsData& CurrentBundlesSettings();
/// Info lines only in debug mode; errors always.
void LogMessage(const std::string& msg, bool error = false);
/// The root prefix and the postfix of package 0.
std::string MainPackagePrefix();
std::string LanguagePackagePostfix();

/// The project's packages, and the start-up that fetches the manifest and prepares them.
class BundlesManager {
public:
    static constexpr int localizedBundle = 0;
    static constexpr int nonLocalizedBundle = 1;
    static constexpr const char* resourceName = "AssetBundlesSettings";

    /// None while packages are off.
    static BundlesSettingsData* settings();
    static inline int prepareNowIndex = 0;

    static void StaticAwake();
    static BundlesSettingsData* Init();

    static ManagedBundle* GetBundle(int index);
    static ManagedBundle* GetBundle(const std::string& postfix);
    static int CountBundles();
    static void LoadForNextScene(int bundleIndex, ManagedBundle::Callback completed);
    static void LoadAsync(int bundleIndex, ManagedBundle::Callback completed);

    static void UpdateAndReloadAllBundles();
    static void ReloadAllBundlesAndScene(std::shared_ptr<AssetBundleManifest> manifest);
    static void PrepareLoaders(std::shared_ptr<AssetBundleManifest> manifest);
    static void PrepareNext(Package package);
    static void AddReloadBundlesToHiddenMenu(const Ref<Engine::RectTransform>& parent);

    static void LogMessage(const std::string& msg, bool error = false) { AssetBundles::LogMessage(msg, error); }
    static std::string logTag();

private:
    static void ZeroSceneUnload(const Engine::Scene& scene);
};

}
