#pragma once

#include "bundles/load_asset_bundle.h"
#include "framework/localization/languages.h"

namespace Zelk::AssetBundles {

/// The list of every package with its version, read from the main manifest package.
class AssetBundleManifest {
public:
    static constexpr const char* assetName = "AssetBundleManifest";

    /// None unless the text is a JSON object of package names and 32-digit hashes.
    static std::shared_ptr<AssetBundleManifest> Parse(std::string_view json);

    const std::vector<std::string>& GetAllAssetBundles() const { return names; }
    /// All zero for a package that is not listed.
    PackageHash GetAssetBundleHash(const std::string& name) const;

private:
    std::vector<std::string> names;
    std::map<std::string, PackageHash> hashes;
};

using Manifest = std::shared_ptr<AssetBundleManifest>;

/// The loader of the main manifest package.
class LoadManifestBundle : public LoadAssetBundle {
public:
    using ManifestCallback = Engine::Delegate<Manifest>;

    Engine::Event<Manifest> OnLoadDone;

    LoadManifestBundle() : LoadManifestBundle(GetMainManifestURL()) {}
    explicit LoadManifestBundle(std::string manifest_url);

    LoadManifestBundle& OnComplete(ManifestCallback callback);
    static std::string GetMainManifestURL();

private:
    void OnPackage(Package package);
};

class MainManifest {
public:
    enum class State : std::uint8_t { Empty = 0, Unloaded = 1, Loaded = 2, NotFound = 3 };

    static constexpr const char* timeCheckManifestPref = "MainManifestLastTime";
    static constexpr const char* lastManifestCachePref = "MainManifestCacheVersion";

    /// Holds a callback for later; `Call()` hands it the manifest.
    class CallResult {
    public:
        explicit CallResult(LoadManifestBundle::ManifestCallback callback) : callback(std::move(callback)) {}
        void Call() const { callback(instance); }

    private:
        LoadManifestBundle::ManifestCallback callback;
    };

    static inline Manifest instance;
    static inline State manifest_state = State::Empty;
    static inline std::shared_ptr<LoadManifestBundle> loader;

    /// The running load, or none when the answer came at once.
    static std::shared_ptr<LoadManifestBundle> GetManifest(LoadManifestBundle::ManifestCallback result_call,
                                                           bool force_up_version = false);
    static State GetState() { return manifest_state; }
    static void Unload();
    static bool IsEnabledManifestLogic();
    static void UpdateAvailableLanguagesList(Manifest manifest);
    static std::optional<std::vector<Language>> GetAvailableInManifes(Manifest manifest,
                                                                      std::vector<std::string>* not_localized_result);

private:
    static void BufferManifest(Manifest manifest);
};

}
