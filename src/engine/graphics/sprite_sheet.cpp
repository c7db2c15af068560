/*
 * Turns a sheet's baked data into atlas textures and one text entry for each sprite. The
 * constructor stores the entries, makes a texture for each page that decodes its file only when
 * pixels are needed, and then tells each page which rectangles its sprites cover. Later lookups
 * scan the entries by id and parse just the one that matches.
 */
#include "engine/graphics/sprite_sheet.h"

#include <algorithm>

namespace Engine {

namespace {

Bitmap DecodePage(const std::string& file) {
    try {
        return Bitmap::Decode(Resources::Read(file).value_or(""));
    } catch (const DataError& error) {
        // The decoder is given only bytes, so the file's name is put in front of its message here.
        throw DataError(file + ": " + error.what());
    }
}

}

SpriteSheet::SpriteSheet(Data baked) : file(baked.fileName()) {
    if (const Data* sprites = baked.Find("sprites"))
        for (const auto& [id, entry] : sprites->members()) entries.emplace_back(id, entry.ToJson());
    for (const Data& page : baked.Require("pages").items()) {
        const std::string file = page.Require("file").AsText();
        // Decoding comes much later, so the file's presence is checked here, while the page's
        // entry is at hand to report it.
        if (!Resources::Contains(file)) page.Fail(file + " is missing");
        const Data::List& size = page.Require("size").items();
        pages.push_back(std::make_shared<Texture>(
            Size(size.at(0).AsInt(), size.at(1).AsInt()), [file] { return DecodePage(file); },
            [file] { return Resources::Read(file).value_or(""); }));
    }
    std::vector<std::vector<Rect>> parts(pages.size());
    for (const auto& [id, sprite] : baked["sprites"].members()) {
        const Data::List& region = sprite.Require("region").items();
        const std::size_t page = std::size_t(sprite.Require("page").AsInt());
        // A negative page number becomes a huge unsigned one, so this skips it too.
        if (page >= pages.size() || region.size() < 4) continue;
        const float margin = sprite["margin"].AsFloat();
        const Vec2 fromTopLeft(region[0].AsFloat(), region[1].AsFloat()),
            size(region[2].AsFloat(), region[3].AsFloat());
        // Regions are measured down from the top, parts up from the bottom: on a page 256 high, a
        // region at y 10 and 20 high starts at 256 - 10 - 20 = 226.
        const Vec2 min(fromTopLeft.x, float(pages[page]->height()) - fromTopLeft.y - size.y);
        parts[page].push_back({min - margin, min + size + margin});
    }
    for (std::size_t page = 0; page < pages.size(); ++page) pages[page]->SetParts(std::move(parts[page]));
}

Asset<SpriteSheet> SpriteSheet::Load(const std::string& name) {
    std::optional<Data> baked = Resources::ReadData(name + ".sheet.json");
    return baked ? std::make_shared<SpriteSheet>(std::move(*baked)) : nullptr;
}

std::vector<Asset<Sprite>> SpriteSheet::LoadSprites() const {
    std::vector<Asset<Sprite>> sprites;
    for (const auto& [id, entry] : entries) sprites.push_back(Resources::Load<Sprite>(resourceName + '/' + id));
    return sprites;
}

std::optional<Data> SpriteSheet::Find(std::string_view id) const {
    const auto entry = std::ranges::find(entries, id, &std::pair<std::string, std::string>::first);
    if (entry == entries.end()) return std::nullopt;
    return Data::Parse(entry->second, file);
}

}
