#pragma once

#include "engine/prelude.h"
#include "toolkit/effects/animation_controller.h"

/// The entrance of the six friends, who walk or fly to their places round the play button.
class MainMenu final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    using Character = Ref<AnimationController>;

    void OnStart() override;

    /// On arrival the character idles, and the loop of `footsteps`, if one is named, stops.
    Tween Walk(const Character& who, const Ref<Node>& point, float seconds, std::string idle, std::string footsteps);

    Character _pimlo, _dorra, _wenna, _tavik, _gusta, _zumlet;
    Ref<Node> _pimloPoint, _dorraPoint, _wennaPoint, _tavikPoint, _gustaPoint, _zumletPoint;
};
