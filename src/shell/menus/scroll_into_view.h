#pragma once

#include "engine/prelude.h"

/// Slides the sideways list that its node is in, just far enough for the node to be seen.
class ScrollIntoView final : public Engine::Component {
public:
    void Reveal();

    void Describe(Engine::Fields& field) override;

private:
    /// The least room from the node's centre to either end of the view, in the view's units.
    float margin = 0;
    float seconds = 0.6f;
};
