#pragma once

#include "engine/prelude.h"

namespace Orbek {

/// An upright area of the world around this node, such as the panel that a drag must start in.
class SpecificAreaSquare final : public Engine::Component {
public:
    /// Half its width and height.
    Vec2 areaSize{0};
    /// Adjusts the size to a main camera whose size is not the standard one.
    bool scaleOnStart = false;

    /// The border is outside.
    bool IsPointIn(Vec2 point) const;

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;
};

}
