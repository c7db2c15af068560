/*
 * Moves the tray of toppings and handles each topping on it. OnChangeTray sends the tray up; there
 * it either changes its contents and comes down again, or raises OnGameOver when the sandwich is
 * done. A topping remembers the silhouette it touches, and Checked offers that silhouette its kind
 * and turn. TrayController::Init must have stored the sandwich before the tray is up, since Hide
 * passes currentButter on.
 */
#include "minigames/group_b/butter_board/tray.h"

#include "minigames/group_b/butter_board/board.h"
#include "minigames/group_b/butter_board/mini_game9_controller.h"

namespace Pelkor::MiniGame9 {

namespace {

constexpr float shownY = 0;
constexpr float hiddenY = 12;
constexpr const char* shadowTag = "Shadow";
constexpr float pulseScale = 0.95f;
constexpr float pulseSeconds = 0.2f;

}

void ButterTrayController::Describe(Engine::Fields& field) {
    field("ingredients", ingredients);
    field("currentIngredient", currentIngredient);
}

void ButterTrayController::ActivateIngredients(int v) {
    if (v >= std::ssize(ingredients)) return;
    // Groups open in order, so the one before is the only one to switch off.
    if (v > 0) ingredients[v - 1]->SetActive(false);
    ingredients[v]->SetActive(true);
    currentIngredient = v;
}

void TrayController::Describe(Engine::Fields& field) {
    field("speedMove", speedMove);
    field("butters", butters);
    field("currentButter", currentButter);
}

void TrayController::OnEnable() {
    Listen(MiniGame9Controller::OnActivateTray, &TrayController::Init);
    Listen(ButterBoardController::OnChangeTray, &TrayController::ChangeTray);
}

void TrayController::ChangeTray(bool isCompleted) {
    if (isCompleted)
        Hide(nullptr);
    else
        Hide([this](int butter) { Activate(butter); });
}

void TrayController::Hide(std::function<void(int)> callback) {
    // The contents change in OnComplete, once the tray is up, and not during the move. An empty
    // callback, which nullptr gives, means the end of the game.
    Tween::MoveY(node(), hiddenY, speedMove)
        .SetEase(Engine::Ease::InOutQuint)
        .OnComplete(this, [this, callback = std::move(callback)] {
            if (callback)
                callback(currentButter);
            else
                OnGameOver();
        });
}

void TrayController::Activate(int butter) {
    currentButter = butter;
    SetButter(butter);
    Show();
}

void TrayController::SetButter(int id) {
    const Ref<Node>& tray = butters.at(id);
    // First use switches the node on, and its OnStart shows group 0; only later calls step on,
    // which keeps the tray at the same group as the board.
    if (!tray->isActive()) {
        tray->SetActive(true);
        butterTray = tray->Get<ButterTrayController>();
    } else if (butterTray) {
        butterTray->ChangeIngredients();
    } else {
        Log::Info("ButterTrayController is Nill");
    }
}

void TrayController::Show() {
    AudioController::PlaySound("swoosh light down");
    Tween::MoveY(node(), shownY, speedMove).SetEase(Engine::Ease::InOutQuint);
}

void IngredientController::Describe(Engine::Fields& field) {
    ObjectControllerBase::Describe(field);
    field("ingredient", ingredient);
    field("_ingredientShadow", _ingredientShadow);
    field("_ingredientSounds", _ingredientSounds);
}

void IngredientController::OnTouchDown(const Gesture& gesture) {
    if (!gesture.Picked(node())) return;
    if (_ingredientShadow) Pulse();
    // The way back is kept in the tray's space, as the tray moves.
    if (!focus) PickUp(node().localPosition());
}

void IngredientController::Pulse() {
    // Killed first, so that one sequence at a time scales the halo. A round takes 0.4 seconds,
    // down to 0.95 and back to 1, and OnComplete starts the next until OnTouchUp kills it.
    sequence.Kill();
    sequence = Tween::Sequence()
                   .Append(Tween::Scale(_ingredientShadow, pulseScale, pulseSeconds).SetEase(Engine::Ease::Linear))
                   .Append(Tween::Scale(_ingredientShadow, 1.f, pulseSeconds).SetEase(Engine::Ease::Linear))
                   .OnComplete(this, &IngredientController::Pulse);
}

void IngredientController::OnTouchUp(const Gesture& gesture) {
    ObjectControllerBase::OnTouchUp(gesture);
    if (gesture.Picked(node()) && _ingredientShadow) sequence.Kill();
}

void IngredientController::OnTriggerStay(Engine::Collider& other) {
    if (!otherCollider) {
        if (other.node().tag == shadowTag) {
            otherCollider = &other;
            onTrigger = true;
        }
    } else if (other.node().tag == otherCollider->node().tag) {
        onTrigger = true;
    }
}

void IngredientController::Checked() {
    if (!otherCollider) return;
    const auto shadow = otherCollider->node().Get<ShadowController>();
    if (shadow && shadow->Complete(ingredient, node().angle())) {
        // The silhouette takes over the picture, so the topping is shrunk to nothing before it
        // travels; it still swims back, so LetGo and Settle run for it as for a refused one.
        node().SetLocalScale(Vec3(0));
        complete = true; // Gone from the tray: nothing is left to pick up.
    }
    SwimBackOnTable(swimBackSeconds);
}

void IngredientController::SwimBackOnTable(float time) {
    // The target is local to the tray, so the topping finds its place even when filling the last
    // silhouette has sent the tray up.
    Tween::LocalMove(node(), positionForBack, time).OnStart(this, [this] { LetGo(); }).OnComplete(this, [this] {
        Settle();
    });
}

}
