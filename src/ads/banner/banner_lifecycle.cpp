/*
 * Decides when the banner is wanted and where, and keeps the view in step with that. The end of a
 * fade applies the scene's rule, or an override made since the fade began; the start of the next
 * fade drops the overrides. A wanted banner enters the ordered views, and OnVisibilityChanged then
 * switches the view as other views cover or uncover it. The wish is held in shouldVisible and the
 * outcome in visibleNow.
 */
#include "ads/banner/banner_lifecycle.h"

#include "ads/ads_manager.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/services/banner_view.h"
#include "framework/runtime/awake_static.h"
#include "framework/utils/editor.h"
#include "shell/scene_list/scenes.h"

namespace Zelk::ADS {

using Engine::World;

namespace Core {

namespace {

bool SceneHasOwnBanner() {
    return bool(World::Find<Engine::SceneBanner>());
}

void SetViewActive(bool active) {
    if (AdsManager::bannerView) AdsManager::bannerView->SetActive(active);
}

}

BaseBannerLifecycle::BaseBannerLifecycle() {
    ServiceFade::AddReceiver(this);
    // The name in this message is the base class's even for a derived rule, because typeid does
    // not see the derived part during this constructor.
    Log("with system linked");
}

void BaseBannerLifecycle::TakeOverFrom(BaseBannerLifecycle& predecessor) {
    ServiceFade::RemoveReceiver(predecessor);
    OrderedViewsManager::RemoveView(predecessor);
    // A predecessor of this class stood for this one in the list, and has left it.
    ServiceFade::AddReceiver(this);
    // With visibleNow carried over, a first notice of the same value changes nothing, so the view
    // is not switched again.
    visibleNow = predecessor.visibleNow;
    shouldVisible = predecessor.shouldVisible;
    overridedVisibleForScene = predecessor.overridedVisibleForScene;
    overridedPositionForScene = predecessor.overridedPositionForScene;
    if (shouldVisible) ShowInternal();
}

void BaseBannerLifecycle::Show() {
    overridedVisibleForScene = true;
    ShowInternal();
}

void BaseBannerLifecycle::Hide() {
    Log("Hidden by API");
    overridedVisibleForScene = false;
    HideInternal();
}

void BaseBannerLifecycle::OverrideVisibleForCurrentScene(std::optional<bool> visible) {
    overridedVisibleForScene = visible;
    // 0 stands for no override, 1 for shown and -1 for hidden.
    Log(fmt::format("Override visibility for current scene: {}", !visible ? 0 : *visible ? 1 : -1));
}

void BaseBannerLifecycle::OverridePositionForCurrentScene(BannerPosition position) {
    overridedPositionForScene = position;
    Log("Override position for current scene: " + EnumName(position));
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
    ClearOverrides();
    Log("Reset behaviour overrides");
    OnScreenBecameFullyVisible();
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene_name) const {
    // An override wins over everything, the start scene included; without one the start scene has
    // no banner, whatever IsVisibleOnScene says.
    if (overridedVisibleForScene) {
        if (!*overridedVisibleForScene) Log("Hidden because the behavior is overridden for the current one shown!");
        return *overridedVisibleForScene;
    }
    if (scene_name != World::startScene && IsVisibleOnScene(scene_name)) return true;
    Log("Hidden because Scene " + scene_name + " in black list!");
    return false;
}

BannerPosition BaseBannerLifecycle::GetPosition(const std::string& scene_name) const {
    if (overridedPositionForScene != BannerPosition::Undefined) return overridedPositionForScene;
    return scene_name.empty() ? AdsManager::GetAdPos() : GetPositionOnScene(scene_name);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
    // Cleared first, so that overrides end with the fade even in a scene with its own banner,
    // where the rest is skipped.
    ClearOverrides();
    if (SceneHasOwnBanner()) return Log("Hiding is not supported with a SceneBanner in the scene");

    const BannerPosition position = GetPositionOnScreenFade();
    if (position == BannerPosition::Undefined) {
        Log("Hidden on creen began to get dark");
        HideInternal();
    } else if (AdsManager::bannerView && IsInternalEnabled()) {
        AdsManager::bannerView->SetPosition(position);
        SetViewActive(true);
    }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
    if (SceneHasOwnBanner()) return Log("Refresh is not supported with a SceneBanner in the scene");
    if (!IsInternalEnabled()) return;
    if (!Utils::isEditor() && !Engine::Device::isMobile())
        return Log("Hidden because current runtime platform not supported!");

    const std::string scene = World::activeScene().name();
    if (!IsVisible(scene)) {
        Log("Hidden by Scene rulles");
        return HideInternal();
    }

    const BannerPosition position = GetPosition(scene);
    Log("Visible on Scene " + scene + " with position " + EnumName(position));
    // Without a view the position is kept as an override instead, until the next fade or refresh
    // clears it.
    if (AdsManager::bannerView)
        AdsManager::bannerView->SetPosition(position);
    else
        AdsManager::SetBannerPosition(position);
    ShowInternal();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
    if (!shouldVisible || visible == visibleNow) return;
    // Set before the view changes, so a listener that calls GetBannerVisible during the change
    // gets the new answer. It becomes true even without a view, which is how CreateManager knows
    // to switch on a fresh one.
    visibleNow = visible;
    if (!visible)
        Log("Hidden because found view with higher order!");
    else if (!AdsManager::bannerView)
        Log("Show banner failed: Internal manager not initialzied");
    SetViewActive(visible);
}

bool BaseBannerLifecycle::IsInternalEnabled() const {
    if (this != &AdsManager::smallBannerLifecycle()) return false;
    if (AdsManager::IsAdsEnabled(AdTypeFlags::Small)) return true;
    Log("Show banner failed: Banner manager is disabled");
    return false;
}

void BaseBannerLifecycle::ShowInternal() {
    // The wish has to be recorded before AddView, since OnVisibilityChanged drops notices while it
    // is false.
    shouldVisible = true;
    if (IsInternalEnabled())
        OrderedViewsManager::AddView(this, GetVisibleOrder());
    else
        Log("Hidden because internal manager is disabled!");
}

void BaseBannerLifecycle::HideInternal() {
    // The flags drop first, so OnVisibilityChanged ignores a notice caused by the removal; the
    // view is therefore switched off here directly.
    visibleNow = shouldVisible = false;
    OrderedViewsManager::RemoveView(this);
    SetViewActive(false);
}

void BaseBannerLifecycle::ClearOverrides() {
    overridedVisibleForScene.reset();
    overridedPositionForScene = BannerPosition::Undefined;
}

void BaseBannerLifecycle::Log(const std::string& message) const {
    AdsManager::Log(message, *this);
}

}

SmallBannerLifecycle::SmallBannerLifecycle() {
    using enum Scenes;
    for (const Scenes scene : {MainMenu, Levels, RateMeScene, HomeADSBox, MiniGame2, MiniGame3, MiniGame4, MiniGame6,
                               MiniGame7, MiniGame10, MiniGame12, MiniGame13, MiniGame14, MiniGame15, MiniGame16})
        not_allowed_scenes.insert(Engine::EnumName(scene));
}

void SmallBannerLifecycle::StaticAwake() {
    AwakeStatic::Done();
    AdsManager::SetBannerLifecycle(std::make_shared<SmallBannerLifecycle>());
}

// A scene must pass both the list and the inherited rule. For Levels the first test already gives
// false, and the inherited rule is not asked.
bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene_name) const {
    return !not_allowed_scenes.contains(scene_name) && SmallBannerAdLifecycle::IsVisibleOnScene(scene_name);
}

}
