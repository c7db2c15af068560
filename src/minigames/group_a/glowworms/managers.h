/*
 * Declares the parts that run a round, end it and give hints. MiniGame6Manager turns the timer's
 * time-out into the static GameEnd event, which MiniGame6Helper and MiniGame6GameEnd listen to.
 * MiniGame6MissionManager drives the clearings and switches the hint on when Pimlo arrives and off
 * when the fruit is collected. It and the helper look each other up on their own node, so both
 * belong on the same one.
 */
#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "minigames/group_a/glowworms/data.h"
#include "toolkit/characters/family_character_model.h"
#include "toolkit/finger/finger_tutorial.h"
#include "toolkit/timers_hints/analog_timer.h"
#include "toolkit/timers_hints/helper_item.h"

class UIPanel;

namespace Project::Scripts::MiniGame6::Controllers {

class BugFlying;
class GlowwormsController;
class LightingProgressBar;

/// Pimlo behind his cart.
class PimloController6 final : public Orbek::Characters::FamilyCharacterModel {
protected:
    void OnCreate() override {
        FamilyCharacterModel::OnCreate();
        _pimloAnimations6 = std::make_unique<Data::PimloAnimations6>();
    }
    const Orbek::Characters::ICharacterAnimations& BaseAnimationsNames() const override { return *_pimloAnimations6; }

private:
    // Filled at construction because BaseAnimationsNames dereferences it, and may be called before
    // or during the OnCreate of the base class.
    std::unique_ptr<Data::PimloAnimations6> _pimloAnimations6 = std::make_unique<Data::PimloAnimations6>();
};

/// Stills the game once the time is up.
class MiniGame6GameEnd final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void GameEndHandler();

    // Any of these may be left unset: the handler tests each before disabling it.
    Ref<Engine::SkeletonAnimation> _pimlo, _glowwormFirst, _glowwormSecond;
    Ref<PimloController6> _pimloLogic;
    Ref<BugFlying> _glowwormFirstLogic, _glowwormSecondLogic;
    Ref<LightingProgressBar> _lightingProgressBar;
    Ref<Orbek::HelperItem> _finger;
};

}

namespace Project::Scripts::MiniGame6::Managers {

/// Ends the game when the dial has gone round.
class MiniGame6Manager final : public Engine::Component {
public:
    // The mission manager queues its walks under this number and the time-out kills them by it, so
    // both must use the same one.
    static constexpr int TweenQueueId = 6;
    // Static, so listeners subscribe without a reference to the manager.
    static inline Engine::Event<> GameEnd;

    void TimerTimeOutHandler();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;

    Ref<UIPanel> winPanel;
};

// Declared ahead because the helper and the mission manager each hold a Ref to the other.
class MiniGame6MissionManager;

/// The idle hint: a finger that holds over the bush with the target.
class MiniGame6Helper final : public Engine::Component, public Orbek::IHelperItem {
public:
    void ShowTip() override;
    void StopTip() override;
    void OnRestoreHelper() override { RestoreHelper(); }
    void DoInsteadPlayer() override {}
    void GameEndHandler() { InactiveHelper(); }
    void SetHelperActive(bool active) { active ? ActiveHelper() : InactiveHelper(); }

private:
    void OnCreate() override;
    void OnEnable() override;

    // Set by ShowTip and emptied by StopTip.
    std::shared_ptr<Zelk_Tutorials::FingerTutorial> _fingerTutorial;
    Ref<MiniGame6MissionManager> _missionManager;
};

/// Leads Pimlo from clearing to clearing and resets each as he comes.
class MiniGame6MissionManager final : public Engine::Component {
public:
    static constexpr float MicroSceneOffset = 19.2f;

    const Ref<Data::Fruit>& CorrectFruit() const { return _correctFruit; }
    const Ref<Data::MicroScene>& CurrentMicroScene() const { return _currentMicroScene; }

    void ShowNextMicroScene();
    void MoveToNextMicroScene();
    void FruitCollectedHandler();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    // Prototypes: OnCreate makes one hidden copy of each, and those copies are reused in turn for
    // the whole round.
    std::vector<Ref<Node>> microScenesTemplates;
    std::vector<Ref<Node>> fruitsTemplates;
    Ref<Node> environmentTransform;
    Ref<Node> fruitsHolderTransform;
    Ref<Data::MicroScene> defaultMicroScene;
    Ref<Controllers::LightingProgressBar> progressBar;
    Ref<Controllers::PimloController6> pimloController;
    Ref<Engine::SpriteRenderer> targetFruitRenderer;
    Ref<Engine::Image> counterImage;
    Ref<Orbek::AnalogTimerShake> timer;
    Ref<Controllers::GlowwormsController> glowwormsController;

    Ref<Data::MicroScene> _currentMicroScene;
    std::vector<Ref<Data::Fruit>> _fruits;
    // Clearings waiting their turn, taken at the front and put back at the end. The one on show is
    // in _currentMicroScene instead.
    std::deque<Ref<Data::MicroScene>> _microScenes;
    Ref<MiniGame6Helper> _playerHelper;
    // Picked once in OnCreate, so the target stays the same in every clearing.
    Ref<Data::Fruit> _correctFruit;
};

/// Unused by the game.
class MiniGame6AudioClips final : public Engine::Component {};
class MiniGame6PlayerPrefs final : public Engine::Component {};

}
