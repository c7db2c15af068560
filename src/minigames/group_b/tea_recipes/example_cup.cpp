/*
 * Shows a recipe as a row of pictures with one ingredient left out for the player to find. When
 * the cloud has opened, OnInitExample reaches the examples, and the one matching the current
 * recipe fills its slots while the others hide. The hidden slot answers a matching ingredient with
 * its position, and a later sprite change reveals it and raises OnFindBerry, which counts towards
 * completing the example.
 */
#include "minigames/group_b/tea_recipes/example_cup.h"

#include "minigames/group_b/tea_recipes/mini_game12_controller.h"
#include "minigames/group_b/tea_recipes/recipe_card.h"

namespace Pelkor::MiniGame12 {

namespace {

constexpr float slotScale = 0.5f;
constexpr float pulseScale = 0.7f;
constexpr float pulseSeconds = 0.7f;

}

void SearchExampleController::OnEnable() {
    Listen(SearchRecipeController::OnShowExample, &SearchExampleController::Show);
    Listen(SearchRecipeController::OnHideExample, &SearchExampleController::HideExample);
}

void SearchExampleController::Show() {
    cloud->ShowCloud(Action(this, [] { OnInitExample(); }));
}

void SearchExampleController::HideExample() {
    cloud->HideCloud(false, {});
    OnHideExample();
}

void ExampleController::Describe(Engine::Fields& field) {
    field("recipeName", recipeName);
    field("countFindIngredient", countFindIngredient);
}

void ExampleController::OnCreate() {
    ingredients = node().GetAllInChildren<ExampleIngredientController>(Engine::Inactive::Include);
}

void ExampleController::OnEnable() {
    Listen(SearchExampleController::OnInitExample, &ExampleController::Init);
    Listen(ExampleIngredientController::OnFindBerry, &ExampleController::FindBerry);
    Listen(SearchExampleController::OnHideExample, &ExampleController::Hide);
}

// False when no recipe is chosen, so an example then hides on Init and ignores finds.
bool ExampleController::isCurrent() const {
    const auto& recipe = MiniGame12Controller::currentRecipe;
    return recipe && recipe->recipeName == recipeName;
}

// Draws without repeats by removing the drawn index. The list must not be empty; Init fills it
// just before.
int ExampleController::GetRandomIndex() {
    const int drawn = indexes.at(static_cast<std::size_t>(Random::Index(indexes.size())));
    indexes.erase(std::ranges::find(indexes, drawn));
    return drawn;
}

// For a recipe of three the indexes are 0, 1 and 2; if 1 is drawn, the middle slot is hidden and
// the others show their ingredients. There must be at least as many slots as ingredients, since
// at() throws otherwise.
void ExampleController::Init() {
    if (!isCurrent()) {
        Hide();
        return;
    }
    const auto& recipe = MiniGame12Controller::currentRecipe->ingredients;
    indexes.clear();
    for (int i = 0; i < static_cast<int>(recipe.size()); ++i) indexes.push_back(i);
    const int hidden = GetRandomIndex();
    for (int i = 0; i < static_cast<int>(recipe.size()); ++i) {
        const auto& slot = ingredients.at(static_cast<std::size_t>(i));
        slot->node().SetActive(true);
        slot->Activate(recipe[static_cast<std::size_t>(i)], i == hidden);
    }
}

void ExampleController::FindBerry() {
    // The order of the test matters: finds reach the other examples too, and their counts must not
    // go down. A count of 1 completes on the first find.
    if (isCurrent() && --countFindIngredient == 0) OnCompleteExample();
}

void ExampleController::Hide() {
    for (const auto& slot : ingredients) slot->node().SetActive(false);
}

void ExampleIngredientController::Describe(Engine::Fields& field) {
    field("ingredient", ingredient);
    field("findSprite", findSprite);
}

void ExampleIngredientController::OnCreate() {
    img = node().Get<Engine::SpriteRenderer>();
    particle = node().GetInChildren<Engine::ParticleSystem>(Engine::Inactive::Include);
}

void ExampleIngredientController::OnEnable() {
    Listen(IngredientController::OnSelectPlane, &ExampleIngredientController::Check);
    Listen(IngredientController::OnChnageSprite, &ExampleIngredientController::ChangeSprite);
}

void ExampleIngredientController::Activate(IngredientNames name, bool hidden) {
    isFind = hidden;
    if (hidden) {
        img->sprite = findSprite;
        // Pulses without end until ChangeSprite kills it, so the handle has to be kept.
        twnScale = Tween::Scale(node(), pulseScale, pulseSeconds).SetLoops(Tween::endless, LoopType::Yoyo);
    } else {
        img->sprite = Ingredients::Instance->GetSprite(name);
    }
    ingredient = name;
}

// Only the slot to be found replies, and only for its own ingredient; with no match the callback
// is not called.
void ExampleIngredientController::Check(IngredientNames name, const Engine::Delegate<Vec3>& callback) {
    if (isFind && callback && name == ingredient) callback(node().position());
}

void ExampleIngredientController::ChangeSprite(IngredientNames name) {
    if (name != ingredient) return;
    if (twnScale.isActive()) twnScale.Kill();
    // The pulse can be stopped at any size, so the slot's resting scale is set outright.
    node().SetLocalScale(slotScale);
    img->sprite = Ingredients::Instance->GetSprite(name);
    particle->Play();
    OnFindBerry();
}

}
