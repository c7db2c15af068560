#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Engine {

/// An unseen sprite whose shape shows or hides the renderers that ask for `masking`. Several masks act as one shape.
/// A mask within a `SortingGroup` acts only on that group.
class SpriteMask final : public Component {
public:
    Asset<Sprite> sprite;

    /// The enabled masks that act on what is drawn at this node.
    static std::vector<const SpriteMask*> ActingOn(const Node& node);

    void Describe(Fields& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
