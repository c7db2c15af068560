#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "minigames/group_b/butter_board/types.h"

namespace Pelkor::MiniGame9 {

class ShadowsController;

/// One silhouette on a sandwich, waiting for a topping of its kind laid at its turn.
class ShadowController final : public Engine::Component {
public:
    /// How far apart two turns may be and still be the same, in degrees; scene values differ by whole degrees.
    static constexpr float turnTolerance = 0.5f;

    TIngredients ingredient{};
    /// What it shows once filled.
    Asset<Engine::Sprite> spriteCompleted;
    Ref<Engine::ParticleSystem> particles;
    std::vector<std::string> _ingredientSounds{"ham", "cucumber", "lettuce 1", "lettuce 2", "onion 1", "onion 2"};
    bool isCompleted = false;

    /// Fills it when the topping is of its kind and lies at its turn.
    bool Complete(TIngredients kind, float rotationZ);
    void Hide();
    void Show();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;

    Ref<Engine::SpriteRenderer> spriteRenderer;
    Ref<Engine::Collider> collider;
    Ref<ShadowsController> shadowsController;
};

/// One group of toppings on a sandwich: the silhouettes that come out together.
class ShadowsController final : public Engine::Component {
public:
    static inline Engine::Event<bool> OnCompleted;

    std::vector<Ref<ShadowController>> shadows;

    /// Grows the silhouettes to their full size.
    void Activate();
    void CheckComplete();

    void Describe(Engine::Fields& field) override { field("shadows", shadows); }
};

/// One sandwich: its groups of toppings, one after another.
class ButterBoardController final : public Engine::Component {
public:
    /// True once the last group is done.
    static inline Engine::Event<bool> OnChangeTray;

    std::vector<Ref<ShadowsController>> ingredients;
    int currentIngredient = 0;

    void ActivateIngredients(int v);
    void ChangeIngredients() { ActivateIngredients(currentIngredient + 1); }

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override { ActivateIngredients(0); }
};

/// The sandwiches, one of which is made.
class BoardController final : public Engine::Component {
public:
    std::vector<Ref<Node>> butters;
    int currentButter = -1;
    Ref<ButterBoardController> butterBoard;

    void Activate(int butter);
    /// Lays out the sandwich, or moves it on to its next group once it is out.
    void SetButter(int id);
    void ChangeBoard(bool) { SetButter(currentButter); }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
};

}
