#pragma once

// A second kind of recipe card, from which ingredients are dragged rather than tapped. It completes no round.

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "minigames/group_b/tea_recipes/recipes.h"

namespace Pelkor::MiniGame12 {

/// Slides in from the side with the round's recipe.
class UISearchRecipeController final : public Engine::Component {
public:
    static inline Engine::Event<> OnIniRecipe;

    void Show();
    void Hide();

    bool IsShowing = false;
    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;

    float pointOutScene = 0;
    float pointInScene = 0;
};

/// An ingredient's picture on that card.
class UIIngredientController final : public Engine::Component {
public:
    void Activate(IngredientNames name);

    IngredientNames name() const { return ingredient; }

private:
    void OnCreate() override { image = node().Get<Engine::Image>(); }

    IngredientNames ingredient = IngredientNames::None;
    Ref<Engine::Image> image;
};

/// The ingredients of one recipe on that card.
class UIRecipeController final : public Engine::Component {
public:
    void Init();

    void Describe(Engine::Fields& field) override { field("recipeName", recipeName); }

private:
    void OnCreate() override;
    void OnEnable() override { Listen(UISearchRecipeController::OnIniRecipe, &UIRecipeController::Init); }

    RecipeName recipeName = RecipeName::Recipe1;
    std::vector<Ref<UIIngredientController>> ingredients;
};

/// Where a drag of an ingredient begins.
class PlaneController final : public Engine::Component {
public:
    static inline Engine::Event<Vec2, IngredientNames> OnSelectPlane;

private:
    void OnEnable() override { Listen(Engine::Gestures::OnTouchStart, &PlaneController::OnTouchDown); }
    void OnTouchDown(const Engine::Gesture& gesture);
};

/// The ingredient under the finger while it is dragged from the card.
class SelectedIngredientController final : public Engine::Component, public Engine::TriggerHandler {
public:
    void Select(Vec2 position, IngredientNames name);

    bool isFocused() const { return focus; }
    void Describe(Engine::Fields& field) override { field("confessionTag", confessionTag); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTouchHeld(const Engine::Gesture& gesture);
    void OnTouchEnd(const Engine::Gesture& gesture);
    void SwimBack();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    std::string confessionTag;
    Ref<Engine::SpriteRenderer> img;
    Vec3 hidePosition{0};
    Vec3 wayBack{0};
    bool focus = false;
    bool onTrigger = false;
    Ref<Engine::Collider> target;
};

}
