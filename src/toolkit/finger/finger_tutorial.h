#pragma once

// What a game includes to show a hint.

#include "toolkit/finger/moving_gestures.h"
#include "toolkit/finger/standing_gestures.h"

namespace Zelk_Tutorials {

/// Gestures shown one after another by a hand from the pool.
///
///     hint = FingerTutorial::Create(Tap(leaf).SetDelay(0.5f), Drag(leaf, table, 1), Tap(table));
///     hint->OnComplete(this, &Game::Rest).Play();
///
/// Once played it goes on, held or not, until it completes, is stopped, or its scene ends.
class FingerTutorial final : public Engine::Object, public std::enable_shared_from_this<FingerTutorial> {
public:
    using Step = std::shared_ptr<ITutorialPrimitive>;

    /// Takes a hand, still hidden. Throws when there are no steps.
    static std::shared_ptr<FingerTutorial> Create(std::vector<Step> steps);
    template <std::derived_from<ITutorialPrimitive>... Gestures>
    static std::shared_ptr<FingerTutorial> Create(const Gestures&... gestures) {
        return Create(std::vector<Step>{std::make_shared<Gestures>(gestures)...});
    }

    ~FingerTutorial() override { _hideFingerTween.Kill(); }

    /// How many times the whole chain runs; at least once.
    FingerTutorial& SetLoops(int loops);
    FingerTutorial& OnComplete(auto&&... callback) { return AddOnComplete({callback...}); }
    /// In every frame of a step, and while the hand is hidden.
    FingerTutorial& OnUpdate(auto&&... callback) { return AddOnUpdate({callback...}); }
    /// The callback is never called.
    FingerTutorial& OnStepComplete(auto&&...) { return *this; }

    /// From the first step.
    void Play();
    /// Gives the hand back, without the completion callbacks.
    void Stop();
    void Pause();
    void Hide();
    /// Begins the active step again.
    void Show();
    /// Completes the active step now.
    void NextStep();

    /// It stays this tutorial's hand even after it has gone back to the pool.
    const Ref<Finger>& GetFinger() const { return finger; }
    /// False from the first change of step on.
    bool IsPlaying() const { return isPlaying; }

private:
    explicit FingerTutorial(std::vector<Step> steps);

    FingerTutorial& AddOnComplete(Action callback);
    FingerTutorial& AddOnUpdate(Action callback);

    void PlayPrimitive(const Step& step);
    /// The steps' completions during `work` move nothing on.
    void Quietly(const std::function<void()>& work);
    void MoveOnTo(std::size_t index);
    void AddLoop();
    void Complete();
    void StayWithFinger();
    /// This may let go of the last hold on the tutorial, so callers keep one of their own.
    void ReleaseFinger();

    std::vector<Step> _primitiveList;
    Step _activePrimitive;
    Ref<Finger> finger;
    Tween _hideFingerTween;
    int _loops = 1;
    bool isPlaying = false;
    /// While the tutorial itself kills or restarts a step.
    bool cuttingShort = false;
    Engine::Event<> _OnCompleteCallbacks;
    Action _onUpdateCallback;
};

}

using Zelk_Tutorials::FingerTutorial;
