#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "minigames/group_b/berry_carousels/swipe_manager.h"

namespace Pelkor::MiniGame8 {

/// One berry: its three parts, the pictures of both carousels in element order, and the whole berry.
struct Berry {
    Asset<Engine::Sprite> tSprite;
    Asset<Engine::Sprite> mSprite;
    Asset<Engine::Sprite> bSprite;
    std::vector<Asset<Engine::Sprite>> topSprites;
    std::vector<Asset<Engine::Sprite>> bottomSprites;
    Asset<Engine::Sprite> fullSprite;

    void Describe(Engine::Fields& field);
};

/// The pictures of a carousel's elements.
class BerryInitialize final : public Engine::Component {
public:
    /// Its own node's renderers and those below, in the order of the tree.
    std::vector<Ref<Engine::SpriteRenderer>> elements;

    /// Renderer i shows picture i. `example`, the wished half, is only for the reader.
    void SetSprite(const std::vector<Asset<Engine::Sprite>>& sprites, const Asset<Engine::Sprite>& example);

private:
    void OnCreate() override;
};

/// A berry on the table: a top and a bottom carousel around a fixed middle. Once both halves are the wished
/// berry's it is complete, and flies to the basket.
class BerryController final : public Engine::Component {
public:
    static inline Engine::Event<TypeGlobalPosition> OnCheckComplete;
    /// The whole berry has landed in the basket.
    static inline Engine::Event<const Asset<Engine::Sprite>&> OnInBasket;

    TypeGlobalPosition globalPosition = TypeGlobalPosition::None;
    Ref<BerryInitialize> topElement;
    Ref<BerryInitialize> bottomElement;
    Ref<Engine::SpriteRenderer> middleElement;
    /// The picture in the thought cloud.
    Ref<Engine::SpriteRenderer> wishBerry;
    Asset<Engine::Sprite> berrySprite;
    /// The flight to the basket, in threes: a point, the control leaving the one before, the control entering it.
    std::vector<Ref<Node>> _pathTransform;
    Ref<SwipeManager> topSwipe;
    Ref<SwipeManager> bottomSwipe;
    Berry berry;
    bool topComplete = false;
    bool bottomComplete = false;
    bool isCompleted = false;
    std::vector<Vec3> _path;
    /// Glints on a half as it comes right, so that the child sees it is done.
    Ref<Engine::ParticleSystem> topSparkle;
    Ref<Engine::ParticleSystem> bottomSparkle;

    static constexpr float arrivalSeconds = 1;
    static constexpr float flightSeconds = 1.3f;
    static constexpr float flightScale = 0.3f;

    /// Locked, down to the plate; there both carousels spin.
    void MoveToPlate();
    /// Locked, along the curve into the basket, shrinking; then it is gone.
    void MoveToBasket();
    /// What either carousel reports as it comes to rest.
    void GetNextSprite(const Asset<Engine::Sprite>& sprite, TypeGlobalPosition typeGlobal, TypeLocalPosition typeLocal,
                       const Engine::Delegate<bool>& callback);

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void Lock();
};

}
