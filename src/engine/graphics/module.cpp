#include "engine/graphics/module.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/stroke.h"

namespace Engine {

void RegisterGraphics(Registry& registry) {
    registry.Add<Camera, Light, LineRenderer, SortingGroup, SortingLayers, SpriteMask, SpriteRenderer>();
    // Kept from the start to the end, so that the first light drawn adds no texture in the middle of play.
    GlowTexture();
}

}
