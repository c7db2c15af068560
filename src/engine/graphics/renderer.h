#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sorting.h"

namespace Engine {

class Camera;

/// Where a renderer shows, as the `SpriteMask`s around it have it.
enum class Masking { None, Inside, Outside };

/// Anything that draws while it is enabled. One that overrides `OnEnable`, `OnDisable` or `Describe` calls these too.
class Renderer : public Sortable {
public:
    Masking masking = Masking::None;

    /// Adds its triangles; the list's view is already set. It must leave the scene as it is: a frame may be drawn
    /// twice, or never.
    virtual void Draw(DrawList& list) const = 0;

    /// An overlay is drawn after every camera, with a view whose units are screen pixels.
    virtual bool isOverlay() const { return false; }
    virtual bool IsSeenBy(const Camera& camera) const;

    void Describe(Fields& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}
