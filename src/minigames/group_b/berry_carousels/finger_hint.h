#pragma once

#include "engine/prelude.h"

namespace Zelk_Tutorials {
class FingerTutorial;
}

namespace Pelkor::MiniGame8 {

/// A finger that taps the top carousel when the child has not touched anything for a while.
class MiniGame8FingerTutorial final : public Engine::Component {
public:
    static constexpr float idleSeconds = 6;

    Ref<Node> _start;
    Ref<Node> _end;

    void StartFingerTutorial();
    void StopFingerTutorial();

    bool isShown() const { return _finger != nullptr; }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopFingerTutorial(); }
    void Retire();

    Tween _fingerTutorial;
    std::shared_ptr<Zelk_Tutorials::FingerTutorial> _finger;
    /// Once the end panel is up there is nothing left to point at.
    bool retired = false;
};

}
