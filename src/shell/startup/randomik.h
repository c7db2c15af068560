#pragma once

#include "engine/prelude.h"

/// A debugging aid: the R key logs four draws from the random source.
class Randomik final : public Engine::Component {
    void OnUpdate() override;
};
