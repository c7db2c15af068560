#include "shell/end_panel/micro_game_objects.h"

#include "audio/audio_controller.h"
#include "engine/graphics/camera.h"
#include "engine/input/picking.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "shell/end_panel/micro_games_controller.h"

namespace {

constexpr std::array sizes{0.75f, 0.85f, 1.f};
constexpr float spread = 7;
constexpr float spreadWithoutCamera = 8;
constexpr float startDistance = 8;
constexpr float endDistance = 10;
constexpr float depth = -3;
constexpr float crossingTime = 8;
/// Pixels between a floater and the back button, for a finger that lands a little beside what it aims at.
constexpr float clearOfTheWayOut = 12;
/// Where the game's scene has it.
constexpr std::string_view backButton = "Back Canvas/Safe Area/Back";

}

void MicroGameObject::Describe(Engine::Fields& field) {
    field("_mainSkin", _mainSkin);
    field("_skins", _skins);
    field("_collider2D", _collider2D);
    field("_bonusStar", _bonusStar);
    field("_particles", _particles);
    field("_particleExplosionSound", _particleExplosionSound);
    field("_fallingDown", _fallingDown);
}

void MicroGameObject::OnCreate() {
    _collider2D->SetEnabled(true);
    _collider2D->isTrigger = true;
}

void MicroGameObject::OnEnable() {
    Listen(MicroGamesController::ActivateStar, &MicroGameObject::TakeStar);
    _objectIndex = MicroGamesController::PooledObjectIndex;
}

void MicroGameObject::OnStart() {
    _mainSkin->sprite = Random::Pick(_skins);
    if (_particles) _particles->sprite = _mainSkin->sprite;
    node().SetLocalScale(Random::Pick(sizes));
    Launch();
}

void MicroGameObject::Launch() {
    const Ref<Node> exit = Engine::World::FindNode(backButton);
    _backButton = exit ? exit->Get<Engine::RectTransform>() : nullptr;
    if (const auto camera = Engine::Camera::main())
        _mainCameraPosition = camera->node();
    else
        Log::Warning("Main Camera position not set!");
    const float x = _mainCameraPosition ? _mainCameraPosition->position().x + Random::Range(-spread, spread)
                                        : Random::Range(-spreadWithoutCamera, spreadWithoutCamera);

    const float direction = _fallingDown ? -1 : 1;
    node().SetPosition({x, -direction * startDistance, depth});
    if (const auto camera = Engine::Camera::main()) KeepClearOfTheWayOut(*camera);
    _moving = Tween::MoveY(node(), direction * endDistance, crossingTime).SetEase(Ease::Linear);
    _moving.OnComplete(this, [this] { node().SetActive(false); });
}

/// Floaters cross the whole height of the screen, and so the top left corner where the back button lies. One that
/// would cross it there starts further right, so that a finger reaching for it never lands on the way out as well.
void MicroGameObject::KeepClearOfTheWayOut(const Engine::Camera& camera) {
    if (!_backButton) return;
    const float clear = _backButton->screenRect().max.x + clearOfTheWayOut;
    const float worldPerPixel = camera.ScreenToWorld(Vec2(1, 0)).x - camera.ScreenToWorld(Vec2(0)).x;
    // Measured again after each step: the camera that shows the floater need not be the main one in scale.
    for (int step = 0; step < 4; ++step) {
        const auto area = Engine::TouchArea(node());
        if (!area || area->min.x >= clear) return;
        node().SetPosition(node().position() + Vec3((clear - area->min.x) * worldPerPixel, 0, 0));
    }
}

/// Where the camera moves on, floaters drift across the screen and may yet pass over the back button: there they take
/// no touch, so that a finger on the way out does not pop one as well.
void MicroGameObject::OnLateUpdate() {
    if (!_collider2D->isEnabled()) return;
    _collider2D->touchable = true;
    const auto area = Engine::TouchArea(node());
    if (!_backButton || !area) return;
    const Engine::Rect rect = _backButton->screenRect();
    _collider2D->touchable = !area->Overlaps({rect.min - clearOfTheWayOut, rect.max + clearOfTheWayOut});
}

void MicroGameObject::TakeStar() {
    if (_objectIndex != MicroGamesController::PooledObjectIndex) return;
    ++_mainSkin->sortingOrder;
    _bonusStar->node().SetActive(true);
    _haveStar = true;
}

void MicroGameObject::OnPressed(const Engine::Touch&) {
    AudioController::PlaySound(_particleExplosionSound);
    MicroGamesController::ActivateStar.Remove(this, &MicroGameObject::TakeStar);
    if (_haveStar) _bonusStar->EnableMoving();
    _collider2D->SetEnabled(false);
    Pop();
}

void MicroGameObject::HideSkin() {
    _mainSkin->color = Color::white.WithAlpha(0);
}

void MicroGameObject::ReleaseParticles() {
    _particles->node().SetActive(true);
    _particles->node().SetParent(nullptr);
    _particles->Play();
}

void Balloon::Describe(Engine::Fields& field) {
    MicroGameObject::Describe(field);
    field("_burst", _burst);
}

void Balloon::Pop() {
    _burst->state().SetAnimation(0, "burst", false);
    HideSkin();
}

void Bubble::Pop() {
    HideSkin();
    ReleaseParticles();
}

void Dandelion::Describe(Engine::Fields& field) {
    MicroGameObject::Describe(field);
    field("_emptyDandelionSprite", _emptyDandelionSprite);
    field("_rb", _rb);
}

void Dandelion::Pop() {
    _mainSkin->sprite = _emptyDandelionSprite;
    _moving.Kill();
    _rb->gravityScale = 1;
    ReleaseParticles();
}
