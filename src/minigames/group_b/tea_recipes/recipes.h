#pragma once

#include "engine/graphics/sprite.h"
#include "engine/prelude.h"

namespace Pelkor::MiniGame12 {

enum class RecipeName { Recipe1, Recipe2, Recipe3, Recipe4, Recipe5, Recipe6, Recipe7, Recipe8, Recipe9, Recipe10 };

/// What goes into a cup of tea: the meadow's flowers, and eight leaves that differ by shape.
enum class IngredientNames {
    None = -1,
    Konyshuna,
    Kylbaba,
    Lustok_1,
    Lustok_2,
    Lustok_3,
    Lustok_4,
    Lustok_5,
    Lustok_6,
    Lustok_7,
    Lustok_8,
    Romashka,
    Roza,
};

struct Recipe {
    RecipeName recipeName = RecipeName::Recipe1;
    /// In the order of the slots.
    std::vector<IngredientNames> ingredients;

    void Describe(Engine::Fields& field);
};

/// The recipes of the scene, each drawn once.
class Recipes final : public Engine::Component {
public:
    /// The last one created.
    static inline Ref<Recipes> Instance;

    /// A position not drawn yet, taken out of the draw; -1 once all have been.
    int GetRandomIndex();
    /// Null once every recipe has been drawn.
    const Recipe* GetRandomRecipe();

    const std::vector<Recipe>& recipes() const { return recipesList; }
    void Describe(Engine::Fields& field) override { field("recipesList", recipesList); }

private:
    void OnCreate() override;
    void CreateIndexes(int count);

    std::vector<Recipe> recipesList;
    std::vector<int> indexes;
};

struct Ingredient {
    IngredientNames name = IngredientNames::None;
    Asset<Engine::Sprite> sprite;

    void Describe(Engine::Fields& field);
};

/// The picture of each ingredient.
class Ingredients final : public Engine::Component {
public:
    /// The last one created.
    static inline Ref<Ingredients> Instance;

    /// Fails for a name that the list lacks: the scene must name them all.
    const Asset<Engine::Sprite>& GetSprite(IngredientNames name) const;

    void Describe(Engine::Fields& field) override { field("ingredientsList", ingredientsList); }

private:
    void OnCreate() override { Instance = this; }

    std::vector<Ingredient> ingredientsList;
};

}
