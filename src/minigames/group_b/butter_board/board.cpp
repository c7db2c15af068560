/*
 * Runs the sandwich side of the game from silhouette to finished board. Choosing a sandwich
 * switches its node on, and its OnStart opens group 0. A filled silhouette asks its group whether
 * all are done; the group's event then brings BoardController back into SetButter, which moves on
 * to the next group. The tray hears of it through OnChangeTray, with true once no group is left.
 */
#include "minigames/group_b/butter_board/board.h"

#include "audio/audio_controller.h"
#include "minigames/group_b/butter_board/mini_game9_controller.h"

namespace Pelkor::MiniGame9 {

namespace {

constexpr float growSeconds = 0.5f;

}

void ShadowController::Describe(Engine::Fields& field) {
    field("ingredient", ingredient);
    field("spriteCompleted", spriteCompleted);
    field("particles", particles);
    field("_ingredientSounds", _ingredientSounds);
    field("isCompleted", isCompleted);
}

void ShadowController::OnCreate() {
    spriteRenderer = node().Get<Engine::SpriteRenderer>();
    collider = node().Get<Engine::Collider>();
    shadowsController = node().GetInParents<ShadowsController>();
}

bool ShadowController::Complete(TIngredients kind, float rotationZ) {
    // The remainder folds the difference into -180 to 180 degrees, so turns on either side of zero
    // compare as near: 359.8 against 0 gives -0.2, which fits, while 350 against 10 gives -20,
    // which doesn't.
    const float apart = std::remainder(rotationZ - node().angle(), 360.f);
    if (kind != ingredient || isCompleted || std::abs(apart) > turnTolerance) return false;
    Hide();
    return true;
}

void ShadowController::Hide() {
    // Set before CheckComplete, which reads this flag: otherwise the last silhouette of a group
    // would still count as open and the group would not finish.
    isCompleted = true;
    if (shadowsController) shadowsController->CheckComplete();
    if (particles) {
        particles->node().SetPosition(node().position());
        particles->sprite = spriteCompleted;
    }
    if (!_ingredientSounds.empty()) AudioController::PlaySound(Random::Pick(_ingredientSounds));
    if (particles) particles->Play();
    if (spriteRenderer) {
        spriteRenderer->sprite = spriteCompleted;
        spriteRenderer->color = Engine::Color{}; // a silhouette is its picture, tinted
    }
    if (collider) collider->SetEnabled(false);
}

void ShadowController::Show() {
    Tween::Scale(node(), 1.f, growSeconds);
}

void ShadowsController::Activate() {
    for (const Ref<ShadowController>& shadow : shadows) Tween::Scale(shadow->node(), 1.f, growSeconds);
}

void ShadowsController::CheckComplete() {
    if (std::ranges::all_of(shadows, [](const Ref<ShadowController>& shadow) { return shadow->isCompleted; }))
        OnCompleted(false);
}

void ButterBoardController::Describe(Engine::Fields& field) {
    field("ingredients", ingredients);
    field("currentIngredient", currentIngredient);
}

void ButterBoardController::ActivateIngredients(int v) {
    // With three groups, 0 to 2 open a group and 3 reports the end, leaving currentIngredient at
    // 2.
    if (v < std::ssize(ingredients)) {
        ingredients[v]->Activate();
        currentIngredient = v;
        OnChangeTray(false);
    } else {
        OnChangeTray(true);
    }
}

void BoardController::Describe(Engine::Fields& field) {
    field("butters", butters);
    field("currentButter", currentButter);
}

void BoardController::OnEnable() {
    Listen(MiniGame9Controller::OnActivateTray, &BoardController::Activate);
    Listen(ShadowsController::OnCompleted, &BoardController::ChangeBoard);
}

void BoardController::Activate(int butter) {
    currentButter = butter;
    SetButter(butter);
}

void BoardController::SetButter(int id) {
    const Ref<Node>& board = butters.at(id);
    // The first call just switches the board on, as its OnStart opens group 0; moving on here too
    // would skip a group.
    if (!board->isActive()) {
        board->SetActive(true);
        butterBoard = board->Get<ButterBoardController>();
    } else if (butterBoard) {
        butterBoard->ChangeIngredients();
    } else {
        Log::Info("ButterBoardController is Nill");
    }
}

}
