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

    /// A sprite's baked entry, read afresh each time: read once and kept, the entries took ten times their text.
    std::optional<Data> Find(std::string_view id) const;
    const std::shared_ptr<Texture>& page(int index) const { return pages.at(static_cast<std::size_t>(index)); }

private:
    std::string file;
    /// Each sprite's entry as JSON, in the order of the SVG file.
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::shared_ptr<Texture>> pages;
};

}
