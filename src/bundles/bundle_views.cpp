/*
 * Shows the loading progress of asset bundles, fills images from them and starts their update on a
 * click. The progress view looks its bundle up once and then polls it, while the image view looks
 * it up at each refresh. For a bundle that is not found, both leave their widgets as they are.
 */
#include "bundles/bundle_views.h"

#include "bundles/bundles_settings.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/texture.h"
#include "engine/scene/fields.h"
#include "framework/localization/localization_manager.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/settings/zelk_settings.h"

namespace Zelk::AssetBundles {

void BundleBehaviour::OnCreate() {
    if (ZelkSettings::AllowedAssetBundles())
        Init();
    else
        Destroy();
}

void BundleLoadingProgress::Init() {
    managedBundle = BundlesManager::GetBundle(bundle);
}

void BundleLoadingProgress::Describe(Engine::Fields& field) {
    field("bundle", bundle);
    field("progress", progress);
    field("percent", percent);
}

void BundleLoadingProgress::OnUpdate() {
    if (!managedBundle) return;
    const float value = managedBundle->progress();
    // Besides saving work, this keeps OnDone from being queued again while the progress stays at
    // 1.
    if (value == lastValue) return;
    if (progress) progress->fillAmount = value;
    // The fraction is cut off, not rounded: 0.456 shows as 45%. At 1 the text is blank, so 100% is
    // not shown.
    if (percent) percent->text = value >= 1 ? " " : std::to_string(static_cast<int>(value * 100)) + "%";
    if (value >= 1) NextFrameCall::Add({this, &BundleLoadingProgress::OnDone});
    lastValue = value;
}

void ImageFromBundle::Describe(Engine::Fields& field) {
    field("sprite_name", sprite_name);
    field("bundle", bundle);
}

void ImageFromBundle::OnEnable() {
    Refresh();
    const ManagedBundle* entry = BundlesManager::GetBundle(bundle);
    if (entry && entry->localized) Listen(LocalizationManager::OnLanguageLoaded, [this](Language) { Refresh(); });
}

void ImageFromBundle::Refresh() {
    const ManagedBundle* entry = BundlesManager::GetBundle(bundle);
    std::string bytes;
    if (!entry || !entry->TryLoadAsset(sprite_name, bytes)) return;
    const Ref<Engine::Image> image = node().Get<Engine::Image>();
    if (!image) return;
    try {
        // Assigned only once decoding has succeeded, so unreadable bytes leave the earlier sprite
        // in place.
        image->sprite =
            std::make_shared<Engine::Sprite>(std::make_shared<Engine::Texture>(Engine::Bitmap::Decode(bytes)));
    } catch (const std::exception& error) {
        LogMessage("Unreadable sprite " + sprite_name + ": " + error.what(), true);
    }
}

void UpdateAssetBundlesButton::OnPointerClick(const Engine::PointerEvent&) {
    // The flag is cleared before the update starts, so a further click returns here.
    if (!std::exchange(valid, false)) return;
    BundlesManager::UpdateAndReloadAllBundles();
}

}
