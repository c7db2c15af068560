#pragma once

#include "minigames/group_a/hidden_fruits/hideways.h"
#include "toolkit/finger/finger_tutorial.h"
#include "toolkit/timers_hints/helper_item.h"

namespace Orbek::MiniGame2 {

class MissionManager;

/// A landscape: its scenery, hideways, well and thrower. It shows an idle child a hideway near the middle of the view.
class Environment final : public Engine::Component, public IHelperItem {
public:
    static inline std::shared_ptr<FingerTutorial> _fingerTutorial;

    Ref<MissionManager> missionManager;
    Ref<BazierCurvesPool> bazierCurvesPool;
    Ref<HidewaysManager> hidewaysManager;
    Ref<FruitsPool> fruitsPool;
    Ref<Node> mainCamera;

    void ShowTip() override;
    void OnRestoreHelper() override;
    void StopTip() override;
    void DoInsteadPlayer() override;
    void DisableGameHandler();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnDestroy() override { StopTip(); }
};

/// Makes one of the landscapes, a different one each visit.
class EnvironmentsManager final : public Engine::Component {
public:
    static constexpr const char* PrefName = "minigame2_environment";

    std::vector<Ref<Node>> environments;
    Ref<BazierCurvesPool> bazierCurvesPool;
    Ref<FruitsPool> fruitsPool;
    Ref<Node> mainCamera;
    Ref<MissionManager> missionManager;
    Ref<HidewaysManager> currentHidewaysManager;

    /// Advances the stored variant and answers it.
    int GetEnvironmentIndex() const;
    const Ref<Environment>& CurrentEnvironment() const { return _environment; }

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;

    Ref<Environment> _environment;
};

/// Drifts the camera left and right between two borders while the game is on.
class CameraMovementController final : public Engine::Component {
public:
    Ref<Node> leftBorder;
    Ref<Node> rightBorder;
    /// World units a second.
    float speed = 0;

    void UpdateDirection();
    Vec3 Direction() const { return _direction; }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnFixedStep() override;

    Vec3 _direction{0};
    bool _moving = false;
    float _updateDirection = 0;
};

}
