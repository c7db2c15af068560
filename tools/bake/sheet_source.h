#pragma once

#include "bake/sheet.h"

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>

namespace Bake {

/// A top-level group as the artist wrote it.
struct SpriteSource {
    std::string name;
    int line = 0;
    pugi::xml_node group;
    glm::dvec2 pivot{0}; ///< Where the group's origin lies on the sheet.
    double density = 1;
    std::optional<Box> box;
    std::array<double, 4> border{};
};

/// A parsed and checked SVG sheet.
class SheetSource {
public:
    SheetSource(std::string svg, std::string fileName);

    const std::vector<SpriteSource>& sprites() const { return sprites_; }

    /// An SVG document of one sprite and only what it refers to, showing `view`. Drawing these is much quicker
    /// than drawing the whole sheet once for each sprite.
    std::string Isolate(const SpriteSource& sprite, const Box& view) const;

private:
    void Index(pugi::xml_node element);
    void CheckReferences(pugi::xml_node element) const;
    void CollectReferred(pugi::xml_node element, std::set<pugi::xml_node>& referred) const;
    SpriteSource ReadSprite(pugi::xml_node group) const;
    std::vector<double> ReadNumbers(pugi::xml_node group, const char* attribute, size_t count) const;
    int LineAt(ptrdiff_t offset) const;
    [[noreturn]] void Fail(pugi::xml_node element, const std::string& message) const;

    std::string text;
    std::string fileName;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> elementsById;
    std::vector<pugi::xml_node> styles;
    std::vector<SpriteSource> sprites_;
};

}
