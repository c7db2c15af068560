/*
 * Runs a chain of gestures on one pooled hand. The constructor links the steps through their
 * completion callbacks: each one starts the next, and the last either begins the chain again or
 * finishes it. While the tutorial itself kills or restarts a step, `cuttingShort` makes those
 * callbacks do nothing. Once a step has been played, the hand holds the tutorial, so public calls
 * first take a hold of their own.
 */
#include "toolkit/finger/finger_tutorial.h"

#include "toolkit/finger/finger_manager.h"
#include "toolkit/finger/finger_utils.h"

namespace Zelk_Tutorials {

std::shared_ptr<FingerTutorial> FingerTutorial::Create(std::vector<Step> steps) {
    if (steps.empty()) throw std::out_of_range("a tutorial needs a first step");
    return std::shared_ptr<FingerTutorial>(new FingerTutorial(std::move(steps)));
}

// The hand is taken here, before anything plays. With three steps, the first leads to MoveOnTo(1),
// the second to MoveOnTo(2) and the third to AddLoop.
FingerTutorial::FingerTutorial(std::vector<Step> steps)
    : _primitiveList(std::move(steps)), finger(FingerManager::GetAvaliableFinger()) {
    for (const Step& step : _primitiveList) step->SetFinger(finger);
    for (std::size_t next = 1; next < _primitiveList.size(); ++next)
        _primitiveList[next - 1]->_OnComplete({this, [this, next] { MoveOnTo(next); }});
    _primitiveList.back()->_OnComplete({this, &FingerTutorial::AddLoop});
}

FingerTutorial& FingerTutorial::SetLoops(int loops) {
    _loops = loops;
    return *this;
}

FingerTutorial& FingerTutorial::AddOnComplete(Action callback) {
    _OnCompleteCallbacks.Add(std::move(callback));
    return *this;
}

FingerTutorial& FingerTutorial::AddOnUpdate(Action callback) {
    // The steps get copies before the callback is moved into the field, where the timer in Hide
    // finds it.
    for (const Step& step : _primitiveList) step->_OnUpdate(callback);
    _onUpdateCallback = std::move(callback);
    return *this;
}

void FingerTutorial::Play() {
    const auto self = shared_from_this();
    FingerUtils::KillAndClear(_hideFingerTween);
    Quietly([this] {
        if (_activePrimitive) _activePrimitive->Kill();
        PlayPrimitive(_primitiveList.front());
    });
    // A pause leaves the skeleton's time scale at 0, so starting again must set it back.
    finger->Resume();
    isPlaying = true;
}

void FingerTutorial::Stop() {
    // Releasing the hand may drop the last other hold on this object, and `isPlaying` is still
    // written after that.
    const auto self = shared_from_this();
    Quietly([this] {
        for (const Step& step : _primitiveList) step->Kill();
    });
    ReleaseFinger();
    isPlaying = false;
}

void FingerTutorial::Pause() {
    const auto self = shared_from_this();
    FingerUtils::KillAndClear(_hideFingerTween);
    if (_activePrimitive) _activePrimitive->Pause();
    finger->Pause();
    isPlaying = false;
}

// The killed step remains the active one, so Show can begin it again. Since it no longer updates,
// an endlessly repeated timer calls the update callback instead.
void FingerTutorial::Hide() {
    const auto self = shared_from_this();
    finger->Hide();
    Quietly([this] {
        if (_activePrimitive) _activePrimitive->Kill();
    });
    FingerUtils::KillAndClear(_hideFingerTween);
    _hideFingerTween =
        Tween::Timer(FingerUtils::INFINITY_SECONDS).SetLoops(Tween::endless).SetTarget(*finger).OnUpdate(this, [this] {
            _onUpdateCallback();
        });
    isPlaying = false;
}

void FingerTutorial::Show() {
    const auto self = shared_from_this();
    FingerUtils::KillAndClear(_hideFingerTween);
    if (!_activePrimitive) return;
    finger->Show();
    Quietly([this] { PlayPrimitive(_activePrimitive); });
    isPlaying = true;
}

void FingerTutorial::NextStep() {
    const auto self = shared_from_this();
    FingerUtils::KillAndClear(_hideFingerTween);
    // Not done quietly, because this completion is what moves the chain on.
    if (_activePrimitive) _activePrimitive->Complete();
}

void FingerTutorial::PlayPrimitive(const Step& step) {
    _activePrimitive = step;
    _activePrimitive->Play();
    StayWithFinger();
}

void FingerTutorial::Quietly(const std::function<void()>& work) {
    // A drag-and-drop completes when it is killed or begun again; the chain must not take that for the end of it.
    struct Restore {
        bool& flag;
        bool was;
        // Puts back the earlier value, even if `work` throws, so that an inner call does not clear
        // the flag for an outer one.
        ~Restore() { flag = was; }
    } restore{cuttingShort, std::exchange(cuttingShort, true)};
    work();
}

void FingerTutorial::MoveOnTo(std::size_t index) {
    if (cuttingShort) return;
    Hide();
    PlayPrimitive(_primitiveList[index]);
}

void FingerTutorial::AddLoop() {
    if (cuttingShort) return;
    const auto self = shared_from_this();
    // Counting down first makes 3 loops run the chain three times; 1, 0 or less run it once.
    if (--_loops > 0) return PlayPrimitive(_primitiveList.front());
    if (_activePrimitive) _activePrimitive->Kill();
    Complete();
}

// The hand is free before the callbacks run, so a tutorial created in one of them can take it.
void FingerTutorial::Complete() {
    ReleaseFinger();
    _OnCompleteCallbacks();
    isPlaying = false;
}

void FingerTutorial::StayWithFinger() {
    // Erasing first keeps a single entry, however many steps are played.
    std::erase(finger->tutorials, shared_from_this());
    finger->tutorials.push_back(shared_from_this());
}

void FingerTutorial::ReleaseFinger() {
    FingerUtils::KillAndClear(_hideFingerTween);
    if (!finger) return;
    finger->Release();
    std::erase(finger->tutorials, shared_from_this());
}

}
