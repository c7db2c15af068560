#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/platform/sdl/gpu_textures.h"

namespace Engine::Sdl {

/// Carries out draw lists with SDL's renderer.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer(renderer), textures(renderer) {}

    void UploadResident() { textures.UploadResident(); }
    /// Onto the window, unless a target is given.
    void Paint(const DrawList& list, SDL_Texture* target = nullptr);
    Bitmap Capture(const DrawList& list);

private:
    /// A mask's shape and its content are each drawn aside; the one then cuts the other on its way to the picture.
    struct MaskLayers {
        GpuTexture shape;
        GpuTexture content;
    };

    void DrawTriangles(const DrawList::Command& command);
    void BeginLayer(GpuTexture& layer, const Rect& bounds);
    void CloseMask(const MaskLayers& mask, const DrawList::Command& command, SDL_Texture* below);
    SDL_Rect Covering(const Rect& rect) const;

    SDL_Renderer* renderer;
    GpuTextures textures;
    Size screen{0};
    std::vector<MaskLayers> layers; ///< One for each depth of nesting.
    std::vector<SDL_Vertex> vertices;
};

}
