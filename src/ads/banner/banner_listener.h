#pragma once

#include "engine/graphics/camera.h"
#include "engine/physics/colliders.h"
#include "engine/prelude.h"

namespace Zelk::ADS::Core {

/// Follows the banner's size and place on the screen.
class BannerListener : public Engine::Component {
protected:
    /// The size is in pixels, and zero while there is no banner; the anchor is in fractions of the screen.
    virtual void BannerUpdated(Vec2 /*size*/, Vec2 /*anchor*/) {}

    void OnEnable() override;

private:
    void UpdateBannerPanel();
};

/// Keeps its box collider over the banner, so that a finger there or just beside it misses the game beneath.
class BannerPannelCollider final : public BannerListener {
public:
    /// Added to the width and the height, as a fraction of the height.
    float margin = 0.2f;

    void BannerUpdated(Vec2 size, Vec2 anchor) override;
    void Describe(Engine::Fields& field) override { field("margin", margin); }

private:
    void OnCreate() override;

    Ref<Engine::BoxCollider> collider2d;
    Ref<Engine::Camera> mainCamera;
};

}
