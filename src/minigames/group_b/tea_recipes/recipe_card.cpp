/*
 * Shows the round's recipe on a card and lets the child send the missing ingredient to the cup.
 * The card's growth drives the order: its start has each RecipeController fill or hide its slots,
 * and its end asks for the example cup. A tap on an ingredient only asks a question through
 * OnSelectPlane; the flight begins if a slot answers by calling MoveTo with its position.
 */
#include "minigames/group_b/tea_recipes/recipe_card.h"

#include "audio/audio_controller.h"
#include "minigames/group_b/tea_recipes/mini_game12_controller.h"

namespace Pelkor::MiniGame12 {

namespace {

constexpr float cardScale = 0.8f;
constexpr float cardSeconds = 0.3f;
constexpr float flightSeconds = 0.7f;
constexpr float flightScale = 0.3f;
/// In front of the other ingredients as it flies.
constexpr int flightRaise = 10;

}

void SearchRecipeController::Describe(Engine::Fields& field) {
    field("pointOutScene", pointOutScene);
    field("pointInScene", pointInScene);
}

void SearchRecipeController::OnEnable() {
    Listen(MiniGame12Controller::OnShowRecipe, &SearchRecipeController::Show);
    Listen(MiniGame12Controller::OnHideRecipe, &SearchRecipeController::Hide);
}

void SearchRecipeController::Show() {
    Tween::Scale(node(), cardScale, cardSeconds)
        .OnStart(this,
                 [] {
                     AudioController::PlaySound("rustle 2");
                     OnIniRecipe();
                 })
        .OnComplete(this, [] { OnShowExample(); });
}

// The callback runs as the shrinking begins, not after it, so Gusta starts to serve while the card
// is still going. It is empty when the game is over.
void SearchRecipeController::Hide(const Action& callback) {
    Tween::Scale(node(), 0.f, cardSeconds);
    if (callback) callback();
    OnHideExample();
}

void RecipeController::OnCreate() {
    // Inactive children are included because slots are switched off between rounds and must still
    // be found and reused.
    ingredients = node().GetAllInChildren<IngredientController>(Engine::Inactive::Include);
}

void RecipeController::OnEnable() {
    Listen(SearchRecipeController::OnIniRecipe, &RecipeController::Init);
}

void RecipeController::Init() {
    const auto& recipe = MiniGame12Controller::currentRecipe;
    // Each RecipeController hears the same event, so those for other recipes hide their slots
    // here.
    if (!recipe || recipe->recipeName != recipeName) {
        ShowIngredients(false, ingredients.size());
        return;
    }
    ShowIngredients(true, recipe->ingredients.size());
    // The card needs at least as many slots as the recipe has ingredients: with three slots and
    // four ingredients, at(3) throws.
    for (std::size_t i = 0; i < recipe->ingredients.size(); ++i) ingredients.at(i)->Activate(recipe->ingredients[i]);
}

void RecipeController::ShowIngredients(bool shown, std::size_t count) {
    for (std::size_t i = 0; i < count && i < ingredients.size(); ++i) ingredients[i]->node().SetActive(shown);
}

void IngredientController::Activate(IngredientNames name) {
    img->sprite = Ingredients::Instance->GetSprite(name);
    ingredient = name;
}

void IngredientController::OnTouchDown(const Engine::Gesture& gesture) {
    if (gesture.Picked(node())) OnSelectPlane(ingredient, Engine::Delegate<Vec3>(this, &IngredientController::MoveTo));
}

void IngredientController::MoveTo(Vec3 position) {
    Tween::Move(node(), position, flightSeconds)
        .OnStart(this,
                 [this] {
                     Tween::Scale(node(), flightScale, flightSeconds);
                     img->sortingOrder += flightRaise;
                 })
        .OnComplete(this, [this] {
            // The cup is told only on landing, and the node is switched off last, once the
            // listeners have been called.
            AudioController::PlaySound("score bell");
            OnFindBerry();
            OnChnageSprite(ingredient);
            node().SetActive(false);
        });
}

}
