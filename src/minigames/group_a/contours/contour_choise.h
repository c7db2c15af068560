#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"

/// A button of the chooser: it names the contour that it starts.
class ContourChoise final : public Engine::Component {
public:
    static inline Engine::Event<int> OnSelectLevel;

    int ContourIndex() const { return _contourIndex; }

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;

    Ref<Engine::Button> _self;
    int _contourIndex = 0;
};
