#pragma once

// What stands on and around the tea table.

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "minigames/group_b/tea_recipes/recipes.h"

namespace Pelkor::MiniGame12 {

/// The tray that brings the card up from below while the camera leans in, and takes it down again.
class TrayController final : public Engine::Component {
public:
    void Show();
    void Hide();

    void Describe(Engine::Fields& field) override { field("_gameCamera", _gameCamera); }

private:
    void OnEnable() override;
    void OnStart() override;

    Ref<Engine::Camera> _gameCamera;
    float _startCameraSize = 5;
    Tween _action;
};

/// The tea in the poured cup: it rises as it is poured, and is empty again whenever the cup goes.
class TeaController final : public Engine::Component {
public:
    void Animation();
    void RestorePosition();

private:
    void OnEnable() override;
    void OnStart() override { RestorePosition(); }
    void OnDisable() override { RestorePosition(); }

    Vec3 _startPosition{-0.147f, 0.082f, 0};
};

/// An ingredient in the scenery, such as a jar on a shelf. Some of them keep what they hold a secret.
class ElementController final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { img = node().Get<Engine::SpriteRenderer>(); }
    void OnStart() override;

    IngredientNames ingredient = IngredientNames::None;
    Ref<Engine::SpriteRenderer> img;
    bool isExample = true;
    Asset<Engine::Sprite> question;
};

}
