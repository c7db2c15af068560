#pragma once

#include "engine/graphics/texture.h"
#include "engine/scene/resources.h"

namespace Engine {

class SpriteSheet;

/// A picture with a pivot: a region of a texture, and its size in the world.
class Sprite final : public Resource {
public:
    /// SVG pixels in a world unit.
    static constexpr float artPixelsPerUnit = 100;

    /// The edges that nine-slice drawing does not stretch, in world units.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    using Polygon = std::vector<Vec2>;
    /// Triangles over the part of the drawn rectangle (the region and its margin) that the ink reaches when filtered:
    /// the rest is clear, and is left undrawn. Empty for a sprite drawn as the whole rectangle.
    struct Mesh {
        std::vector<Vec2> points; ///< From (0, 0) at the drawn rectangle's bottom left to (1, 1).
        std::vector<int> indices;
        /// In texture pixels: how far beyond the ink it reaches, which is enough for filtering only down to a size.
        float reach = 0;
        /// The same cover as rectangles, in the points' fractions, for a mesh made of upright boxes; empty for one that
        /// fans out. Boxes meet edge to edge at the very same coordinates, so that drawn upright no pixel is drawn
        /// twice or missed; turned, the triangles' shared corners keep their edges together.
        std::vector<Rect> boxes;
    };

    /// The whole of a texture. The pivot runs from (0, 0) at the bottom left to (1, 1).
    explicit Sprite(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = artPixelsPerUnit,
                    std::string name = {});
    Sprite(Asset<SpriteSheet> sheet, const Data& baked);

    /// For `Resources::Load`: "common/fruits/Cherry" is the group Cherry of content/common/fruits.svg.
    static Asset<Sprite> Load(const std::string& name);

    /// In world units from the pivot.
    const Rect& bounds() const { return bounds_; }
    /// In SVG pixels: its size in a user interface.
    Vec2 nativeSize() const { return bounds_.size() * artPixelsPerUnit; }
    /// From (0, 0) at the bottom left of the bounds to (1, 1).
    Vec2 pivot() const { return -bounds_.min / bounds_.size(); }
    const Border& border() const { return border_; }
    /// An anticlockwise polygon, perhaps concave, round each island of solid ink; the largest comes first.
    const std::vector<Polygon>& outline() const { return outline_; }

    /// Usually an atlas page shared with other sprites: `CopyPixels` gives this sprite's own.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// In the texture's pixels.
    const Rect& region() const { return region_; }
    Rect uv() const;
    /// Texture pixels in a world unit.
    float pixelsPerUnit() const { return region_.width() / bounds_.width(); }
    /// Clear pixels round the region, which are drawn too so that the edges of a turned sprite stay smooth.
    float margin() const { return margin_; }

    const Mesh& mesh() const { return mesh_; }
    /// A closer mesh, with less reach, for the sprite drawn larger than its pixels; empty where it would leave out
    /// little more than `mesh`.
    const Mesh& nearMesh() const { return nearMesh_; }

    Bitmap CopyPixels() const;

private:
    Asset<SpriteSheet> sheet;
    std::shared_ptr<Texture> texture_;
    Rect region_;
    Rect bounds_;
    Border border_;
    float margin_ = 0;
    std::vector<Polygon> outline_;
    Mesh mesh_, nearMesh_;
};

}
