#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/ui/widget.h"

namespace Engine {

/// Anything that a canvas draws in a rectangle. One that overrides a hook or `Describe` calls these too.
class Graphic : public Widget {
public:
    Color color;
    /// Whether touches land on it, however clear it is, and so miss the user interface behind.
    bool raycastTarget = true;
    /// Whether they then miss everything else too: colliders and the listeners for any touch.
    bool swallowsTouches = false;
    /// Multiplies `color`. It belongs to the control that this graphic shows.
    Color tint;

    /// Whether it is on, a raycast target, and in no group that lets touches through.
    bool takesTouches() const;
    bool TakesTouchAt(Vec2 screen) const;

    /// The size that it would like in a layout.
    virtual Vec2 preferredSize() const { return Vec2(0); }
    /// `shade` is its colour with the tint and the groups' alpha multiplied in.
    virtual void Draw(DrawList& list, const Matrix& toWorld, Color shade) const = 0;

    void Describe(Fields& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}
