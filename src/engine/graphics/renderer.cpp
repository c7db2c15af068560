/*
 * Keeps the roster of enabled renderers, joined on enabling and left on disabling, and lets a
 * camera choose by the node's layer.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/camera.h"
#include "engine/scene/roster.h"

namespace Engine {

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.Sees(node().layer);
}

void Renderer::Describe(Fields& field) {
    Sortable::Describe(field);
    field("masking", masking);
}

void Renderer::OnEnable() {
    Roster<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    Roster<Renderer>::Remove(*this);
}

}
