#pragma once

#include "audio/audio_controller.h"
#include "minigames/group_b/butter_board/types.h"
#include "toolkit/pelkor_objects/object_controller_base.h"

namespace Pelkor::MiniGame9 {

/// One sandwich's toppings on the tray, a group at a time.
class ButterTrayController final : public Engine::Component {
public:
    /// In the order of the sandwich's groups.
    std::vector<Ref<Node>> ingredients;
    int currentIngredient = 0;

    void ActivateIngredients(int v);
    void ChangeIngredients() { ActivateIngredients(currentIngredient + 1); }

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override { ActivateIngredients(0); }
};

/// The tray that brings the toppings: it goes up and out, changes what it holds, and comes back down.
class TrayController final : public Engine::Component {
public:
    /// The last group of the sandwich is done and the tray has gone.
    static inline Engine::Event<> OnGameOver;

    /// Seconds of one move.
    float speedMove = 0.5f;
    std::vector<Ref<Node>> butters;
    int currentButter = -1;
    Ref<ButterTrayController> butterTray;

    void Init(int butter) { currentButter = butter; }
    void ChangeTray(bool isCompleted);
    /// Out of sight; then `callback` with the sandwich, or the end of the game without one.
    void Hide(std::function<void(int)> callback);
    void Activate(int butter);
    void SetButter(int id);
    void Show();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
};

/// A topping on the tray, which a finger lays on its silhouette.
class IngredientController final : public ObjectControllerBase {
public:
    TIngredients ingredient{};
    /// A halo that pulses while the topping is held; optional.
    Ref<Node> _ingredientShadow;
    Tween sequence;
    std::vector<AudioController::Clip> _ingredientSounds;

    void OnTouchDown(const Gesture& gesture) override;
    void OnTouchUp(const Gesture& gesture) override;
    void Checked() override;
    void SwimBackOnTable(float time) override;

    void Describe(Engine::Fields& field) override;

private:
    void OnTriggerStay(Engine::Collider& other) override;
    void Pulse();
};

}
