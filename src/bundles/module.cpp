/*
 * Makes the asset bundle types known to the engine's registry, along with a startup hook and an
 * entry for the hidden menu.
 */
#include "bundles/module.h"

#include "bundles/bundle_views.h"
#include "bundles/bundles_settings.h"
#include "bundles/localization_bundles.h"
#include "engine/scene/registry.h"
#include "framework/devmenu/hidden_menu_extension.h"

namespace Zelk::AssetBundles {

void Register(Engine::Registry& registry) {
    registry.Add<BundlesSettingsData, BundleLoadingProgress, ImageFromBundle, UpdateAssetBundlesButton,
                 LanguageBundleProgress>();
    // Only the function's address is handed over; StaticAwake is not called here.
    registry.AddStartupHook(&BundlesManager::StaticAwake);
    registry.Extend(Utility::HiddenMenuExtensionAttribute{
        Utility::HiddenMenuExtension::Utility, &BundlesManager::AddReloadBundlesToHiddenMenu,
        "Zelk.AssetBundles.BundlesManager.AddReloadBundlesToHiddenMenu"});
}

}
