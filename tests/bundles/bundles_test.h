/*
 * Shared ground for tests that download packages: the constructor registers the bundles module,
 * switches package storage on and points the storage root at a local HTTPS server. Tests build
 * package bytes with Pack, let the server serve them, and afterwards look at the recorded download
 * events and the cached files.
 */
#pragma once

#include "bake/files.h"
#include "bake/package.h"
#include "bundles/bundles_settings.h"
#include "bundles/load_asset_bundle.h"
#include "bundles/module.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "framework/analytics/analytics_manager.h"
#include "support/framework_test.h"
#include "support/https_server.h"

namespace Testing {

/// Packages switched on, with the storage root on a loopback server. Events of the downloads are kept.
class BundlesTest : public FrameworkTest {
protected:
    BundlesTest() {
        Zelk::AssetBundles::Register(registry());
        settings().asset_bundle_storage_enabled = true;
        settings().global_bundle_storage_path = server.Url("/main/");
        // The version that downloads are cached under; tests look it up as
        // PackageHash::FromLast(7).
        settings().custom_global_assets_version = 7;
        Zelk::AnalyticsManager::OnLogEvent().Add(
            {this, [this](const std::string& name, const Zelk::EventFields& fields) {
                 // Other analytics events pass through the same hook and are skipped, so tests can
                 // compare the whole list of download events.
                 if (name != "DownloadFromServer") return;
                 for (const auto& [key, value] : fields)
                     if (key == "asset_bundle") downloadEvents.push_back(std::get<std::string>(value));
             }});
    }

    static Zelk::AssetBundles::BundlesSettingsData& bundlesSettings() {
        // Casting the const away lets a test change the settings in place, so it has to do so
        // before the loader reads them.
        return const_cast<Zelk::AssetBundles::BundlesSettingsData&>(Zelk::AssetBundles::CurrentBundlesSettings());
    }

    /// A package of one text entry per name.
    std::string Pack(const std::map<std::string, std::string>& entries) {
        // The counter gives each call a folder of its own, beside the cache folder and not in it,
        // so packing leaves nothing for CachedFiles to find.
        const auto folder = Engine::Files::cacheFolder().parent_path() / ("pack-" + std::to_string(++packs));
        for (const auto& [name, bytes] : entries) Bake::WriteFile(folder / name, bytes);
        std::string bytes = Bake::PackFolder(folder);
        // The folder is only a stepping stone: the package lives on in the returned bytes.
        std::filesystem::remove_all(folder);
        return bytes;
    }

    /// What the cache folder holds for packages.
    static std::vector<std::string> CachedFiles() {
        std::vector<std::string> files;
        // Nothing stored yet may mean that there is no folder, which gives an empty list.
        const auto root = Engine::Files::cacheFolder() / "packages";
        if (std::filesystem::exists(root))
            for (const auto& item : std::filesystem::recursive_directory_iterator(root))
                if (item.is_regular_file()) files.push_back(item.path().filename().string());
        return files;
    }

    Testing::HttpsServer server;
    std::vector<std::string> downloadEvents;
    int packs = 0;
};

}
