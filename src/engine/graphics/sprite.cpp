#include "engine/graphics/sprite.h"

#include "engine/graphics/sprite_sheet.h"

namespace Engine {
namespace {

Vec2 PairAt(const Data& numbers, std::size_t first) {
    return {numbers.items().at(first).AsFloat(), numbers.items().at(first + 1).AsFloat()};
}

}

Sprite::Sprite(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit, std::string name)
    : texture_(std::move(texture)), region_{Vec2(0), texture_->size()} {
    resourceName = std::move(name);
    const Vec2 size = region_.size() / pixelsPerUnit;
    bounds_ = Rect::At(-pivot * size, size);
    outline_.push_back({bounds_.min, {bounds_.max.x, bounds_.min.y}, bounds_.max, {bounds_.min.x, bounds_.max.y}});
}

Sprite::Sprite(Asset<SpriteSheet> owner, const Data& baked)
    : sheet(std::move(owner)), texture_(sheet->page(baked["page"].AsInt())), margin_(baked["margin"].AsFloat()) {
    const Vec2 fromTopLeft = PairAt(baked["region"], 0), size = PairAt(baked["region"], 2);
    region_ = Rect::At({fromTopLeft.x, float(texture_->height()) - fromTopLeft.y - size.y}, size);
    bounds_ = Rect::At(PairAt(baked["bounds"], 0), PairAt(baked["bounds"], 2));
    const Vec2 leftTop = PairAt(baked["border"], 0), rightBottom = PairAt(baked["border"], 2);
    border_ = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y};
    for (const Data& island : baked["outline"].items()) {
        Polygon& polygon = outline_.emplace_back();
        for (const Data& point : island.items()) polygon.push_back(PairAt(point, 0));
    }
}

Asset<Sprite> Sprite::Load(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    // With no slash, both parts are the whole name: the sheet "Logo" can hold the sprite "Logo".
    const auto sheet = Resources::Load<SpriteSheet>(name.substr(0, slash));
    const Data* baked = sheet ? sheet->Find(name.substr(slash + 1)) : nullptr;
    return baked ? std::make_shared<Sprite>(sheet, *baked) : nullptr;
}

Rect Sprite::uv() const {
    const Vec2 size = texture_->size();
    return {region_.min / size, region_.max / size};
}

Bitmap Sprite::CopyPixels() const {
    return texture_->pixels().Cropped(region_.min, region_.size());
}

}
