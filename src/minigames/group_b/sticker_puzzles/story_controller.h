#pragma once

#include "engine/tween/ease.h"
#include "minigames/group_b/animation_tables/animation2_controller.h"

class UIPanel;

namespace Pelkor::MiniGame1 {

/// The short story that a finished puzzle's figures play. `Story` takes one step of it each time it is called.
class StoryController : public Engine::Component {
public:
    static inline Engine::Event<> OnCompleteStory;

    Ref<UIPanel> winPanel;
    /// The last pause of the samovar's story, in seconds.
    int delayShowGameOver = 0;
    /// The step that comes next.
    int state = 0;
    /// The story has reached its end.
    bool isCompleteFinalIdle = false;
    /// Where a replay starts from.
    int stateFinalIdle = 0;
    /// A touch on a placed sticker replays the story's end, not that sticker's own final idle.
    bool isFinalIdleToGether = false;

    /// Takes the next step after that many seconds of real time.
    void PlayStory(float delay);
    void ONPlayFinalAnimation() { PlayStory(0); }
    void OnRestartFinalIdle(const Action& callback);

    virtual void Story() { GameOver(); }
    virtual void ShowBttnNextPlay() { OnCompleteStory(); }
    void GameOver();

    void Describe(Engine::Fields& field) override;

protected:
    void OnEnable() override;
    /// What `OnEnable` listened to is let go by itself.
    void OnDisable() override {}

    /// Reports completion after a delay in real time.
    void ShowBttnNextPlayAfter(float seconds);
    /// After a delay in real time, `PlayStory(delay)`.
    void PlayStoryAfter(float seconds, float delay);
    /// Marks the puzzle as done in the level list.
    static void Write(int story);
    /// Hops by the way from where it stands to the point.
    static Tween JumpTo(const Ref<Node>& mover, const Ref<Node>& point, float power, float seconds, Engine::Ease ease);

    /// Listens to every figure's animation events.
    void ListenToEvents();
    virtual void OnAnimationEvent(Engine::TrackEntry& /*entry*/, const std::string& /*name*/) {}
};

}

/// A fish that leaps out of the barrel and back.
class FishController final : public Engine::Component {
public:
    bool isJumped = false;

    void Jump();

    void Describe(Engine::Fields& field) override { field("isJumped", isJumped); }
};
