#pragma once

#include "engine/prelude.h"

/// The steps that the controller of a whole screen may fill in.
class BaseController : public Engine::Component {
public:
    virtual void Init() {}
    virtual void Process() {}
    virtual void Release() {}
    virtual void Other() {}
    virtual void Andere() {}
    virtual void Repeat(bool /*value*/) {}

    void Describe(Engine::Fields& field) override;

protected:
    void SwitchToLevels() {}
    /// Calls `Release` behind a black cover, after an interstitial if there is one.
    void TransitionRelease();

    Ref<Node> self;
    bool withoutHelp = false;
};
