#pragma once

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

    void Describe(Engine::Fields& field) override;
};

/// The settings as loaded; defaults until then, and while packages are off.
const BundlesSettingsData& CurrentBundlesSettings();
/// The root prefix and the postfix of package 0, the per-language one.
std::string MainPackagePrefix();
std::string LanguagePackagePostfix();
/// Info lines only in debug mode; errors always.
void LogMessage(const std::string& msg, bool error = false);

}
