/*
 * Maps the package settings to named record fields and gives the other code a settings reference
 * that is valid even while packages are off. The prefix and postfix helpers and the log filter
 * read through it.
 */
#include "bundles/bundles_settings.h"

#include "engine/prelude.h"
#include "engine/scene/fields.h"
#include "framework/settings/zelk_settings.h"

namespace Zelk::AssetBundles {

void BundlesSettingsData::Describe(Engine::Fields& field) {
    field("manifest_state", manifest_state);
    field("update_manifest_delay", update_manifest_delay);
    field("debug_mode", debug_mode);
    field("wait_network_for_sounds", wait_network_for_sounds);
    field("global_bundle_storage_alernativePath", global_bundle_storage_alernativePath);
    field("bundles", bundles);
}

const BundlesSettingsData& CurrentBundlesSettings() {
    // Static, because the function returns a reference that must outlive the call.
    static const BundlesSettingsData defaults;
    const BundlesSettingsData* loaded = BundlesManager::settings();
    return loaded ? *loaded : defaults;
}

std::string MainPackagePrefix() {
    const auto& bundles = CurrentBundlesSettings().bundles;
    // A record may hold an empty list, and front() on an empty vector is undefined, hence the
    // fallback folder.
    return bundles.empty() ? PathInfo::main_project_folder : bundles.front().path.prefix;
}

std::string LanguagePackagePostfix() {
    const auto& bundles = CurrentBundlesSettings().bundles;
    return bundles.empty() ? ".locale" : bundles.front().path.postfix;
}

void LogMessage(const std::string& msg, bool error) {
    if (error)
        Log::Error(BundlesManager::logTag() + msg);
    else if (CurrentBundlesSettings().debug_mode)
        Log::Info(BundlesManager::logTag() + msg);
}

}
