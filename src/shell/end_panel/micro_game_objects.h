#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/press_handler.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/rect_transform.h"
#include "shell/end_panel/stars.h"

/// Something that floats across the screen in the bonus game, and pops at a tap.
class MicroGameObject : public Engine::Component, public Engine::PressHandler {
public:
    bool hasStar() const { return _haveStar; }

    void Describe(Engine::Fields& field) override;

protected:
    /// What becomes of this kind of object.
    virtual void Pop() = 0;
    void HideSkin();
    /// They are left where the object was popped.
    void ReleaseParticles();

    Ref<Engine::SpriteRenderer> _mainSkin;
    Tween _moving;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnPressed(const Engine::Touch&) override;

    void Launch();
    void KeepClearOfTheWayOut(const Engine::Camera& camera);
    void TakeStar();

    std::vector<Asset<Engine::Sprite>> _skins;
    Ref<Engine::Collider> _collider2D;
    Ref<BonusStar> _bonusStar;
    Ref<Engine::ParticleSystem> _particles;
    std::string _particleExplosionSound = "bubble_exp_5";
    bool _fallingDown = false;

    int _objectIndex = 0;
    bool _haveStar = false;
    Ref<Node> _mainCameraPosition;
    Ref<Engine::RectTransform> _backButton;
};

class Balloon final : public MicroGameObject {
public:
    void Describe(Engine::Fields& field) override;

private:
    void Pop() override;

    Ref<Engine::SkeletonAnimation> _burst;
};

class Bubble final : public MicroGameObject {
    void Pop() override;
};

/// Loses its seeds, and the bare stalk falls.
class Dandelion final : public MicroGameObject {
public:
    void Describe(Engine::Fields& field) override;

private:
    void Pop() override;

    Asset<Engine::Sprite> _emptyDandelionSprite;
    Ref<Engine::RigidBody> _rb;
};
