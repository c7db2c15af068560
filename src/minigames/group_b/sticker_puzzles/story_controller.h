#pragma once

#include "engine/tween/ease.h"
#include "minigames/group_b/animation_tables/animation2_controller.h"

#include <functional>
#include <initializer_list>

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

    using Step = std::function<void()>;
    /// Runs the step numbered `state`, having first moved `state` on to the next one; past the last step, `end`.
    void TakeStep(std::initializer_list<Step> steps, const Step& end);
    /// Past the last step the story has reached its end.
    void TakeStep(std::initializer_list<Step> steps);
};

/// A story that some of its figures' animation events move on.
class CuedStoryController : public StoryController {
protected:
    void OnEnable() override {
        StoryController::OnEnable();
        ListenToEvents();
    }
};

/// A cued story in which a ball or a figure leaps along an arc.
class LeapingStoryController : public CuedStoryController {
public:
    void Describe(Engine::Fields& field) override;

protected:
    /// Never read.
    float _jumpPower = 1;
    Engine::Ease _ease = Engine::Ease::Linear;
    /// Never read.
    float _duration = 1;

    /// A hop of the mover from where it stands to the point, with the story's ease.
    Tween Leap(const Ref<Node>& mover, const Ref<Node>& point, float power, float seconds) const {
        return JumpTo(mover, point, power, seconds, _ease);
    }
};

}

/// A fish that leaps out of the barrel and back.
class FishController final : public Engine::Component {
public:
    bool isJumped = false;

    void Jump();

    void Describe(Engine::Fields& field) override { field("isJumped", isJumped); }
};
