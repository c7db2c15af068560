#pragma once

#include "engine/graphics/sprite.h"

namespace Engine {

/// A baked SVG sheet. Its sprites hold it, so its atlas is freed with the last of them.
class SpriteSheet final : public Resource {
public:
    explicit SpriteSheet(Data baked);
    static Asset<SpriteSheet> Load(const std::string& name);

    /// Every sprite, in the order of the SVG file.
    std::vector<Asset<Sprite>> LoadSprites() const;

    const Data* Find(std::string_view id) const { return baked["sprites"].Find(id); }
    const std::shared_ptr<Texture>& page(int index) const { return pages.at(static_cast<std::size_t>(index)); }

private:
    Data baked;
    std::vector<std::shared_ptr<Texture>> pages;
};

}
