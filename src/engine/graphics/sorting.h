#pragma once

#include "engine/graphics/sorting_layer.h"

namespace Engine {

class SortingGroup;

/// A component with a place in the order of drawing: by layer, then by order, then by z (the lower in front), and
/// last by which was made later, as in a scene file.
class Sortable : public Component {
public:
    struct Rank {
        SortingLayer layer;
        int order = 0;
        float nearness = 0;
        std::uint64_t serial = 0;

        auto operator<=>(const Rank&) const = default;
    };
    /// The ranks of its groups, the outermost first, and then its own. The greater of two is drawn in front.
    using DrawOrder = std::vector<Rank>;

    SortingLayer sortingLayer;
    int sortingOrder = 0;

    DrawOrder drawOrder() const;

    void Describe(Fields& field) override;

private:
    Rank rank() const;

    static inline std::uint64_t made = 0;
    std::uint64_t serial = ++made;
};

/// Draws everything on and below its node as one thing, so that nothing outside comes between the parts.
class SortingGroup final : public Sortable {
public:
    /// The nearest enabled group on the node or above it.
    static const SortingGroup* Around(const Node* node);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
