#pragma once

#include "engine/scene/fields.h"

namespace Engine {

/// Fades or locks all the user interface on and below its node.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// Whether the controls within it answer.
    bool interactable = true;
    /// Otherwise touches pass through it.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Its alpha, when that of the groups round it is `outer`.
    float AlphaWithin(float outer) const { return Clamp01(alpha) * (ignoreParentGroups ? 1 : outer); }

    // What the groups on and above a node come to.
    static float AlphaAt(const Node& node);
    static bool IsInteractableAt(const Node& node);
    static bool BlocksRaycastsAt(const Node& node);

    void Describe(Fields& field) override;
};

}
