/*
 * Sets up one landscape per visit, hints at a hideway in it and drifts the camera across it.
 * EnvironmentsManager steps a stored index, instantiates that landscape and hands its Environment
 * the shared pools, camera and mission manager. The hideways later reach the pool and the mission
 * through that Environment, so the hand-over must come before the mission fills them. The camera
 * moves only between the game's active and inactive signals.
 */
#include "minigames/group_a/hidden_fruits/environment.h"

#include "engine/platform/preferences.h"
#include "minigames/group_a/hidden_fruits/game_manager.h"
#include "minigames/group_a/hidden_fruits/mission.h"
#include "toolkit/common/not_implemented.h"

namespace Orbek::MiniGame2 {

namespace {

/// A hint points at a hideway no further than this from the middle of the view.
constexpr float hintReach = 6;
constexpr int hintLoops = 9;

}

void Environment::Describe(Engine::Fields& field) {
    field("missionManager", missionManager);
    field("bazierCurvesPool", bazierCurvesPool);
    field("hidewaysManager", hidewaysManager);
    field("fruitsPool", fruitsPool);
    field("mainCamera", mainCamera);
}

void Environment::OnEnable() {
    _fingerTutorial = nullptr; // A hint of an earlier visit went with its scene.
    Listen(AnalogTimer::TimeOut, &Environment::DisableGameHandler);
    Listen(MissionManager::MissionComplete, &Environment::DisableGameHandler);
}

// Takes the first hideway in list order that is in reach, not the nearest. With the camera at x 10
// and hideways at 3, 15 and 11, the distances are 7, 5 and 1, so the one at 15 is shown.
void Environment::ShowTip() {
    if (!mainCamera || !hidewaysManager) return;
    const float cameraX = mainCamera->position().x;
    const auto& hideways = hidewaysManager->GetHideways();
    const auto near = std::ranges::find_if(hideways, [&](const Ref<Hideway>& hideway) {
        return std::abs(hideway->node().position().x - cameraX) < hintReach;
    });
    if (near == hideways.end()) return;
    _fingerTutorial =
        FingerTutorial::Create(Tap(Ref<Node>(&(*near)->node()), false).SetLoops(hintLoops, LoopType::Restart));
    _fingerTutorial->Play();
}

void Environment::StopTip() {
    if (_fingerTutorial) _fingerTutorial->Stop();
}

void Environment::OnRestoreHelper() {
    Log::Info("Restore");
}

void Environment::DoInsteadPlayer() {
    throw NotImplementedError();
}

void Environment::DisableGameHandler() {
    StopTip();
    InactiveHelper();
}

void EnvironmentsManager::Describe(Engine::Fields& field) {
    field("environments", environments);
    field("bazierCurvesPool", bazierCurvesPool);
    field("fruitsPool", fruitsPool);
    field("mainCamera", mainCamera);
    field("missionManager", missionManager);
}

// Each call moves the stored value on, so call it once a visit. With three landscapes a stored 1
// gives 2, and a stored 2 gives 0. A missing key counts as 0, so the first visit gets index 1 if
// there is one.
int EnvironmentsManager::GetEnvironmentIndex() const {
    using Engine::Preferences;
    if (!Preferences::HasKey(PrefName)) Preferences::SetInt(PrefName, 0);
    const int stored = Preferences::GetInt(PrefName);
    const int count = static_cast<int>(environments.size());
    // Whatever is stored, only a variant that exists is used: a value out of range starts again at the first.
    const int next = stored >= -1 && stored + 1 < count ? stored + 1 : 0;
    Preferences::SetInt(PrefName, next);
    return next;
}

void EnvironmentsManager::OnStart() {
    const int index = GetEnvironmentIndex();
    // An empty list yields index 0, and at() then throws.
    const Ref<Node> landscape = environments.at(static_cast<std::size_t>(index))->Instantiate(&node());
    landscape->SetLocalPosition(Vec3(0));
    _environment = landscape->Get<Environment>();
    Environment& environment = *_environment;
    environment.fruitsPool = fruitsPool;
    environment.mainCamera = mainCamera;
    environment.bazierCurvesPool = bazierCurvesPool;
    environment.missionManager = missionManager;
    currentHidewaysManager = environment.hidewaysManager;
}

void CameraMovementController::Describe(Engine::Fields& field) {
    field("leftBorder", leftBorder);
    field("rightBorder", rightBorder);
    field("speed", speed);
}

void CameraMovementController::OnEnable() {
    Listen(GameManager::GameActive, [this](bool active) { _moving = active; });
}

void CameraMovementController::OnUpdate() {
    if (!_moving) return;
    const Vec3 at = node().position();
    node().SetPosition(Engine::Lerp(at, at + _direction, speed * Time::delta()));
}

// The countdown starts at 0, so the first step picks a direction at once; after that the borders
// are looked at about every two seconds, and the camera can run past one in between.
void CameraMovementController::OnFixedStep() {
    _updateDirection -= Time::fixedStep;
    if (_updateDirection > 0) return;
    _updateDirection = 2;
    UpdateDirection();
}

void CameraMovementController::UpdateDirection() {
    const float x = node().position().x;
    const Vec3 right{1, 0, 0};
    const Vec3 left{-1, 0, 0};
    // Standing still clears the direction, so the next start goes through the last branch: left,
    // unless the camera is already beyond the left border.
    if (!_moving)
        _direction = Vec3(0);
    else if (_direction == right && x > rightBorder->position().x)
        _direction = left;
    else if (_direction == left && x < leftBorder->position().x)
        _direction = right;
    else if (_direction == Vec3(0))
        _direction = x < leftBorder->position().x ? right : left;
}

}
