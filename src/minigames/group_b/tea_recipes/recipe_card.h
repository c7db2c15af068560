#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/gestures.h"
#include "minigames/group_b/tea_recipes/recipes.h"

namespace Pelkor::MiniGame12 {

/// The recipe card, which grows in to show the round's recipe and shrinks away when the cup is made.
class SearchRecipeController final : public Engine::Component {
public:
    static inline Engine::Event<> OnIniRecipe;
    static inline Engine::Event<> OnShowExample;
    static inline Engine::Event<> OnHideExample;

    void Show();
    void Hide(const Action& callback);

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;

    float pointOutScene = 0;
    float pointInScene = 0;
};

class IngredientController;

/// The ingredients of one recipe on the card. Only the round's recipe shows any.
class RecipeController final : public Engine::Component {
public:
    void Init();

    RecipeName name() const { return recipeName; }
    void Describe(Engine::Fields& field) override { field("recipeName", recipeName); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowIngredients(bool shown, std::size_t count);

    RecipeName recipeName = RecipeName::Recipe1;
    std::vector<Ref<IngredientController>> ingredients;
};

/// An ingredient on the card. Only the one that the cup lacks answers a tap: it flies into the cup.
class IngredientController final : public Engine::Component {
public:
    /// Asks the cup whether it lacks this one; a slot that does answers with where it is.
    static inline Engine::Event<IngredientNames, Engine::Delegate<Vec3>> OnSelectPlane;
    static inline Engine::Event<> OnFindBerry;
    static inline Engine::Event<IngredientNames> OnChnageSprite;

    void Activate(IngredientNames name);
    void MoveTo(Vec3 position);

    IngredientNames name() const { return ingredient; }
    void Describe(Engine::Fields& field) override { field("ingredient", ingredient); }

private:
    void OnCreate() override { img = node().Get<Engine::SpriteRenderer>(); }
    void OnEnable() override { Listen(Engine::Gestures::OnTouchStart, &IngredientController::OnTouchDown); }
    void OnTouchDown(const Engine::Gesture& gesture);

    IngredientNames ingredient = IngredientNames::None;
    Ref<Engine::SpriteRenderer> img;
};

}
