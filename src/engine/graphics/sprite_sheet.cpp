#include "engine/graphics/sprite_sheet.h"

namespace Engine {

namespace {

Bitmap DecodePage(const std::string& file) {
    try {
        return Bitmap::Decode(Resources::Read(file).value_or(""));
    } catch (const DataError& error) {
        throw DataError(file + ": " + error.what());
    }
}

}

SpriteSheet::SpriteSheet(Data data) : baked(std::move(data)) {
    for (const Data& page : baked.Require("pages").items()) {
        const std::string file = page.Require("file").AsText();
        if (!Resources::Contains(file)) page.Fail(file + " is missing");
        const Data::List& size = page.Require("size").items();
        pages.push_back(std::make_shared<Texture>(
            Size(size.at(0).AsInt(), size.at(1).AsInt()), [file] { return DecodePage(file); },
            [file] { return Resources::Read(file).value_or(""); }));
    }
}

Asset<SpriteSheet> SpriteSheet::Load(const std::string& name) {
    std::optional<Data> baked = Resources::ReadData(name + ".sheet.json");
    return baked ? std::make_shared<SpriteSheet>(std::move(*baked)) : nullptr;
}

std::vector<Asset<Sprite>> SpriteSheet::LoadSprites() const {
    std::vector<Asset<Sprite>> sprites;
    for (const auto& [id, entry] : baked["sprites"].members())
        sprites.push_back(Resources::Load<Sprite>(resourceName + '/' + id));
    return sprites;
}

}
