#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "minigames/group_b/berry_carousels/berry_controller.h"

class UIPanel;
class AnimationController;

namespace Project::Shared::CloudPrompt {
class AniCloudPromptVisibility;
}

namespace Pelkor::MiniGame8 {

/// The berry carousels: the records to draw from, and the plain rule that ends the game once the left, the centre
/// and the right berry have each been completed.
class MiniGame8Controller : public Engine::Component {
public:
    /// The last to wake.
    static inline Ref<MiniGame8Controller> Instance;
    static inline Engine::Event<> StartMicroGame;

    std::vector<Berry> berries;
    /// The records not yet drawn.
    std::vector<int> indexesSprites;
    Ref<UIPanel> panel;
    int CountBerryIsNotCompleted = 0;
    bool _leftCompleted = false;
    bool _centerCompleted = false;
    bool _rightCompleted = false;

    /// A record not drawn before in this scene.
    static Berry GetRandomBerry();
    static void GetRandomSprite() {}
    static void GetRandomSpriteWithoutRepetition() {}

    virtual void CheckComplete(TypeGlobalPosition position);

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

/// The game as it is played: Pimlo wishes for a berry, the child builds it, it flies to the basket and the next one
/// comes; the third ends the game.
class MiniGame8New final : public MiniGame8Controller {
public:
    static inline Engine::Event<> StartMicroGame;

    Ref<Project::Shared::CloudPrompt::AniCloudPromptVisibility> _aniCloudPrompt;
    Ref<AnimationController> _pimlo;
    Ref<Engine::SkeletonAnimation> _pimloMouth;
    std::vector<Ref<BerryController>> _berries;
    std::vector<std::string> _voices{"pim-19", "pim-20", "pim-10", "pim-17"};

    /// Completions are ignored for this long after one, as a snap reports several times.
    static constexpr float checkPause = 3;
    static constexpr float cheerDelay = 1.4f;
    static constexpr float cheerSeconds = 2;
    static constexpr float panelDelay = 1;

    void NextBerry(const Ref<BerryController>& berry);
    void CheckComplete(TypeGlobalPosition position) override;
    void BerryCompleted();

    int berriesCounter() const { return _berriesCounter; }

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;

    bool _check = true;
    int _berriesCounter = 0;
};

}
