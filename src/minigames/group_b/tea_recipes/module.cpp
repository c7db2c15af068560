/*
 * Hands the component types of the tea minigame to the engine's registry in a single call.
 */
#include "minigames/group_b/tea_recipes/module.h"

#include "minigames/group_b/tea_recipes/example_cup.h"
#include "minigames/group_b/tea_recipes/mini_game12_controller.h"
#include "minigames/group_b/tea_recipes/recipe_card.h"
#include "minigames/group_b/tea_recipes/second_card.h"
#include "minigames/group_b/tea_recipes/tea_table.h"

void TeaRecipes::Register(Engine::Registry& registry) {
    using namespace Pelkor::MiniGame12;
    // Recipe and Ingredient are left out because they are not components, but plain values that
    // Recipes and Ingredients describe as part of themselves.
    registry.Add<Recipes, Ingredients, MiniGame12Controller, SearchRecipeController, RecipeController,
                 IngredientController, SearchExampleController, ExampleController, ExampleIngredientController,
                 TrayController, TeaController, ElementController, UISearchRecipeController, UIRecipeController,
                 UIIngredientController, PlaneController, SelectedIngredientController>();
}
