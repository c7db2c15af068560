/*
 * Moves the things on the tea table in answer to events from the game: the tray rises with a
 * camera zoom when the example cup is set up and sinks once the ingredient is found or the game
 * ends, and the tea rises in the cup as it is poured.
 */
#include "minigames/group_b/tea_recipes/tea_table.h"

#include "minigames/group_b/tea_recipes/example_cup.h"
#include "minigames/group_b/tea_recipes/mini_game12_controller.h"

namespace Pelkor::MiniGame12 {

namespace {

constexpr float zoomedCameraSize = 4.5f;
constexpr float trayShownY = -2;
constexpr float trayHiddenY = -8;
constexpr float traySeconds = 0.7f;

constexpr float fullTeaY = 0.38f;
constexpr float pourSeconds = 1;

}

void TrayController::OnEnable() {
    Listen(SearchExampleController::OnInitExample, &TrayController::Show);
    Listen(ExampleIngredientController::OnFindBerry, &TrayController::Hide);
    Listen(MiniGame12Controller::HideChoisePanel, &TrayController::Hide);
}

void TrayController::OnStart() {
    // Remembered before any zoom, because Hide eases the camera back to this size.
    if (const auto camera = Engine::Camera::main()) _startCameraSize = camera->size;
}

void TrayController::Show() {
    if (const auto camera = Engine::Camera::main())
        Tween::To(camera, &Engine::Camera::size, zoomedCameraSize, traySeconds);
    _action = Tween::MoveY(node(), trayShownY, traySeconds);
}

void TrayController::Hide() {
    // Stops the rise if it is still under way, or two tweens would pull the tray's height in
    // opposite directions.
    _action.Kill();
    Tween::To(_gameCamera, &Engine::Camera::size, _startCameraSize, traySeconds);
    Tween::MoveY(node(), trayHiddenY, traySeconds);
}

void TeaController::OnEnable() {
    Listen(MiniGame12Controller::OnTeaAnimation, &TeaController::Animation);
}

void TeaController::Animation() {
    Tween::LocalMoveY(node(), fullTeaY, pourSeconds);
}

void TeaController::RestorePosition() {
    node().SetLocalPosition(_startPosition);
}

void ElementController::Describe(Engine::Fields& field) {
    field("ingredient", ingredient);
    field("isExample", isExample);
    field("question", question);
}

void ElementController::OnStart() {
    const int draw = Random::Range(0, 100);
    // A draw of 51 shows the ingredient and a draw of 50 the question, while an example shows its
    // ingredient whatever is drawn.
    img->sprite = draw > 50 || isExample ? Ingredients::Instance->GetSprite(ingredient) : question;
}

}
