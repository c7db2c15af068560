/*
 * Slides in a second card with the round's recipe and lets an ingredient be dragged off it.
 * OnShowRecipe starts the slide, which in turn has the matching UIRecipeController fill its slots.
 * A touch on a PlaneController then places the one shared SelectedIngredientController there, with
 * the picture of that ingredient. It follows the finger, while trigger calls record whether it is
 * over a collider with the wanted tag.
 */
#include "minigames/group_b/tea_recipes/second_card.h"

#include "minigames/group_b/tea_recipes/mini_game12_controller.h"

namespace Pelkor::MiniGame12 {

namespace {

constexpr float slideSeconds = 1;
constexpr float swimSeconds = 0.5f;
/// How far in front of the camera a dragged ingredient is held.
constexpr float dragDepth = 9;

}

void UISearchRecipeController::Describe(Engine::Fields& field) {
    field("pointOutScene", pointOutScene);
    field("pointInScene", pointInScene);
}

void UISearchRecipeController::OnEnable() {
    Listen(MiniGame12Controller::OnShowRecipe, &UISearchRecipeController::Show);
}

void UISearchRecipeController::Show() {
    // The slots are filled as the slide starts, so the card already carries its pictures on the
    // way in.
    Tween::LocalMoveX(node(), pointInScene, slideSeconds).OnStart(this, [] { OnIniRecipe(); });
    IsShowing = true;
}

void UISearchRecipeController::Hide() {
    Tween::LocalMoveX(node(), pointOutScene, slideSeconds);
    IsShowing = false;
}

void UIIngredientController::Activate(IngredientNames name) {
    if (image) image->sprite = Ingredients::Instance->GetSprite(name);
    ingredient = name;
}

void UIRecipeController::OnCreate() {
    ingredients = node().GetAllInChildren<UIIngredientController>(Engine::Inactive::Include);
}

void UIRecipeController::Init() {
    const auto& recipe = MiniGame12Controller::currentRecipe;
    if (!recipe || recipe->recipeName != recipeName) return;
    // Stops at the shorter of the two lists: four ingredients on three slots fill three, and the
    // fourth is dropped without an error.
    for (std::size_t i = 0; i < recipe->ingredients.size() && i < ingredients.size(); ++i) {
        ingredients[i]->node().SetActive(true);
        ingredients[i]->Activate(recipe->ingredients[i]);
    }
}

void PlaneController::OnTouchDown(const Engine::Gesture& gesture) {
    if (!gesture.Picked(node())) return;
    const auto ingredient = node().Get<UIIngredientController>();
    // A plane without a UIIngredientController reports None, for which Select moves the node but
    // keeps its previous picture.
    OnSelectPlane(Vec2(node().position()), ingredient ? ingredient->name() : IngredientNames::None);
}

void SelectedIngredientController::OnCreate() {
    img = node().Get<Engine::SpriteRenderer>();
    // The place where the node is laid out in the scene serves as its resting place between drags.
    hidePosition = node().position();
}

void SelectedIngredientController::OnEnable() {
    Listen(PlaneController::OnSelectPlane, &SelectedIngredientController::Select);
    Listen(Engine::Gestures::OnTouchHeld, &SelectedIngredientController::OnTouchHeld);
    Listen(Engine::Gestures::OnTouchEnd, &SelectedIngredientController::OnTouchEnd);
}

void SelectedIngredientController::Select(Vec2 position, IngredientNames name) {
    if (img && name != IngredientNames::None) img->sprite = Ingredients::Instance->GetSprite(name);
    // Takes x and y from the touched plane but the depth from the resting place, since the event
    // carries only a Vec2.
    wayBack = Vec3(position, hidePosition.z);
    node().SetPosition(wayBack);
    focus = true;
}

void SelectedIngredientController::OnTouchHeld(const Engine::Gesture& gesture) {
    node().SetPosition(gesture.WorldPoint(dragDepth));
}

void SelectedIngredientController::OnTouchEnd(const Engine::Gesture&) {
    if (!focus) return;
    if (onTrigger) {
        node().SetPosition(hidePosition);
        target = nullptr;
        onTrigger = false;
        focus = false;
    }
    SwimBack();
}

void SelectedIngredientController::SwimBack() {
    // wayBack is a world position while LocalMove works in the parent's space, so it is converted
    // first; without a parent the two are the same. On arrival the node jumps to its resting
    // place.
    const Vec3 back = node().parent() ? node().parent()->ToLocal(wayBack) : wayBack;
    Tween::LocalMove(node(), back, swimSeconds).OnComplete(this, [this] { node().SetPosition(hidePosition); });
}

void SelectedIngredientController::OnTriggerEnter(Engine::Collider& other) {
    if (other.node().tag == confessionTag) target = &other;
}

void SelectedIngredientController::OnTriggerStay(Engine::Collider& other) {
    // Only this call can set onTrigger, and only after OnTriggerEnter has met a collider with the
    // tag and stored it in target.
    if (target) onTrigger = other.node().tag == confessionTag;
}

void SelectedIngredientController::OnTriggerExit(Engine::Collider&) {
    onTrigger = false;
    target = nullptr;
}

}
