/*
 * Holds the recipes and ingredient pictures of the scene, and deals the recipes in random order
 * without repeats by removing each drawn position from a list.
 */
#include "minigames/group_b/tea_recipes/recipes.h"

#include <stdexcept>

namespace Pelkor::MiniGame12 {

void Recipe::Describe(Engine::Fields& field) {
    field("recipeName", recipeName);
    field("ingredients", ingredients);
}

void Ingredient::Describe(Engine::Fields& field) {
    field("name", name);
    field("sprite", sprite);
}

void Recipes::OnCreate() {
    Instance = this;
    CreateIndexes(static_cast<int>(recipesList.size()));
}

void Recipes::CreateIndexes(int count) {
    for (int i = 0; i < count; ++i) indexes.push_back(i);
}

int Recipes::GetRandomIndex() {
    if (indexes.empty()) return -1;
    const int drawn = indexes[static_cast<std::size_t>(Random::Index(indexes.size()))];
    // Erasing by value is enough, since CreateIndexes adds each position once. From 0, 1, 2 a draw
    // of 1 leaves 0, 2.
    indexes.erase(std::ranges::find(indexes, drawn));
    return drawn;
}

// The pointer leads into recipesList itself, so it holds only as long as that list is unchanged.
const Recipe* Recipes::GetRandomRecipe() {
    const int index = GetRandomIndex();
    return index < 0 ? nullptr : &recipesList.at(static_cast<std::size_t>(index));
}

const Asset<Engine::Sprite>& Ingredients::GetSprite(IngredientNames name) const {
    const auto found = std::ranges::find(ingredientsList, name, &Ingredient::name);
    if (found == ingredientsList.end())
        throw std::out_of_range(fmt::format("no picture for the ingredient {}", Engine::EnumName(name)));
    return found->sprite;
}

}
