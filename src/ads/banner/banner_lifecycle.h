#pragma once

#include "engine/services/ad_types.h"
#include "framework/scenes/scene_offer.h"
#include "framework/views/ordered_views_manager.h"
#include "framework/views/service_fade.h"

namespace Zelk::ADS {

namespace Core {

/// Decides whether the banner shows, and where: by the scene's rule once it has faded in, or by an override that
/// lasts until the next fade. A wanted banner is the lowest of the ordered views, so anything else hides it.
class BaseBannerLifecycle : public Engine::Object, public IFadeCallbackReceiver, public IOrderedView {
public:
    using BannerPosition = Engine::BannerPosition;

    BaseBannerLifecycle();

    void TakeOverFrom(BaseBannerLifecycle& predecessor);
    /// Two rules of one class are the same rule, to the fades and to the ordered views too.
    bool Equals(const Engine::Object& other) const { return typeid(other) == typeid(*this); }
    std::size_t GetHashCode() const { return typeid(*this).hash_code(); }
    bool IsSameReceiver(const IFadeCallbackReceiver& other) const override { return typeid(other) == typeid(*this); }
    bool IsSameView(const IOrderedView& other) const override { return typeid(other) == typeid(*this); }

    void Show();
    void Hide();
    void OverrideVisibleForCurrentScene(std::optional<bool> visible);
    void OverridePositionForCurrentScene(BannerPosition position);
    /// Drops the overrides and applies the scene's rule.
    void RefreshForCurrentScene();

    bool IsVisible() const { return visibleNow; }
    bool IsVisible(const std::string& scene_name) const;
    /// With no name, where the banner is now.
    BannerPosition GetPosition(const std::string& scene_name = {}) const;

    void OnScreenBeganToGetDark() override;
    void OnScreenBecameFullyVisible() override;
    void OnVisibilityChanged(bool visible) override;

protected:
    virtual bool IsVisibleOnScene(const std::string& /*scene_name*/) const { return true; }
    virtual int GetVisibleOrder() const { return std::numeric_limits<int>::min(); }
    virtual BannerPosition GetPositionOnScene(const std::string&) const { return BannerPosition::BottomCenter; }
    /// `Undefined` hides it during a fade.
    virtual BannerPosition GetPositionOnScreenFade() const { return BannerPosition::Undefined; }

private:
    bool IsInternalEnabled() const;
    void ShowInternal();
    void HideInternal();
    void ClearOverrides();
    void Log(const std::string& message) const;

    std::optional<bool> overridedVisibleForScene;
    BannerPosition overridedPositionForScene = BannerPosition::Undefined;
    /// It is wanted, and nothing covers it.
    bool visibleNow = false;
    bool shouldVisible = false;
};

/// The rule until the game brings its own: a banner in every scene.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {};

}

/// The game's rule: no banner in the menus, nor in the games that need the bottom of the screen.
class SmallBannerLifecycle final : public Core::SmallBannerAdLifecycle {
public:
    SmallBannerLifecycle();

    /// The start-up hook: puts this rule in force.
    static void StaticAwake();

private:
    bool IsVisibleOnScene(const std::string& scene_name) const override;

    SceneNames not_allowed_scenes;
};

}
