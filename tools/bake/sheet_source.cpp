/*
 * Parses a sheet, finds its sprites and writes any one of them out as a standalone SVG document.
 * The constructor indexes ids and styles, then checks all references, then reads the sprites;
 * isolating relies on that index and on the checks having passed. Sprites hold nodes of the parsed
 * document, so they are usable only while the sheet lives. The source text is kept to turn offsets
 * into line numbers for errors.
 */
#include "bake/sheet_source.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

namespace Bake {
namespace {

bool Is(pugi::xml_node element, std::string_view name) {
    return element.name() == name;
}

/// The numbers that lead a text, parted by spaces or commas.
std::vector<double> ParseNumbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> numbers;
    for (double number; in >> number;) numbers.push_back(number);
    return numbers;
}

/// The ids that an element's own attributes and text name, by href="#id" or url(#id).
std::vector<std::string> ReferencesOf(pugi::xml_node element) {
    std::vector<std::string> ids;
    const auto findUrls = [&](std::string_view value) {
        for (size_t at = 0; (at = value.find("url(", at)) != value.npos;) {
            // Skips an opening quote or space. For "url(#a)" this lands on the # at 4, the closing
            // bracket is at 6, and the id is the one character between. Targets without a # are
            // not ids of this sheet and are passed over.
            at = value.find_first_not_of(" '\"", at + 4);
            if (at != value.npos && value[at] == '#')
                ids.emplace_back(value.substr(at + 1, value.find_first_of(" '\")", at) - at - 1));
        }
    };
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // Matching the end of the name covers both href and xlink:href.
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
            ids.emplace_back(value.substr(1));
        findUrls(value);
    }
    // The text matters for style elements, whose rules can name ids as well.
    findUrls(element.child_value());
    return ids;
}

}

SheetSource::SheetSource(std::string svg, std::string name) : text(std::move(svg)), fileName(std::move(name)) {
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw std::runtime_error(fmt::format("{}:{}: {}", fileName, LineAt(result.offset), result.description()));
    const pugi::xml_node root = document.document_element();
    // The whole tree is indexed before any reference is checked, because an element may refer to
    // one that comes later.
    Index(root);
    CheckReferences(root);
    for (pugi::xml_node group : root.children("g"))
        if (group.attribute("id")) sprites_.push_back(ReadSprite(group));
    if (sprites_.empty()) Fail(root, "the sheet has no top-level <g id=\"...\">");
}

void SheetSource::Index(pugi::xml_node element) {
    if (const pugi::xml_attribute id = element.attribute("id"); id && !elementsById.emplace(id.value(), element).second)
        Fail(element, fmt::format("duplicate id '{}'", id.value()));
    if (Is(element, "style")) styles.push_back(element);
    for (pugi::xml_node child : element.children()) Index(child);
}

// Lets CollectReferred look ids up with at(), which would otherwise throw an error without a file
// and line.
void SheetSource::CheckReferences(pugi::xml_node element) const {
    for (const std::string& id : ReferencesOf(element))
        if (!elementsById.contains(id)) Fail(element, fmt::format("nothing has the id '{}'", id));
    for (pugi::xml_node child : element.children()) CheckReferences(child);
}

void SheetSource::CollectReferred(pugi::xml_node element, std::set<pugi::xml_node>& referred) const {
    // An element is followed only when it is newly inserted. That ends the recursion where
    // elements refer to each other in a circle.
    for (const std::string& id : ReferencesOf(element))
        if (const pugi::xml_node target = elementsById.at(id); referred.insert(target).second)
            CollectReferred(target, referred);
    for (pugi::xml_node child : element.children()) CollectReferred(child, referred);
}

SpriteSource SheetSource::ReadSprite(pugi::xml_node group) const {
    SpriteSource sprite;
    sprite.name = group.attribute("id").value();
    sprite.line = LineAt(group.offset_debug());
    sprite.group = group;
    if (sprite.name.empty() || sprite.name.find('/') != std::string::npos)
        Fail(group, "a sprite's id must not be empty or hold a '/'");

    constexpr std::string_view translate = "translate(";
    // Only a leading translate sets the pivot. SVG lets its second number be left out, meaning 0,
    // and the resize does the same: "translate(10)" gives (10, 0).
    if (const std::string transform = group.attribute("transform").value(); transform.starts_with(translate)) {
        std::vector<double> offset = ParseNumbers(transform.substr(translate.size()));
        offset.resize(2);
        sprite.pivot = {offset[0], offset[1]};
    }
    if (const auto density = ReadNumbers(group, "data-density", 1); !density.empty()) {
        if (density[0] <= 0) Fail(group, "data-density must be above 0");
        sprite.density = density[0];
    }
    if (const auto box = ReadNumbers(group, "data-box", 4); !box.empty()) {
        if (box[2] <= 0 || box[3] <= 0) Fail(group, "data-box needs a width and a height above 0");
        sprite.box = Box{{box[0], box[1]}, {box[2], box[3]}};
    }
    // Without a data-border nothing is copied and the border keeps its initial values.
    std::ranges::copy(ReadNumbers(group, "data-border", 4), sprite.border.begin());
    return sprite;
}

// Looks on the group first and then on its parent, the root, so an attribute there serves as a
// default for the whole sheet. The result is either empty or has exactly `count` numbers, which
// lets callers index it after checking for empty. A wrong count is reported at the element that
// holds the attribute.
std::vector<double> SheetSource::ReadNumbers(pugi::xml_node group, const char* attribute, size_t count) const {
    const pugi::xml_node holder = group.attribute(attribute) ? group : group.parent();
    if (!holder.attribute(attribute)) return {};
    std::vector<double> numbers = ParseNumbers(holder.attribute(attribute).value());
    if (numbers.size() != count) Fail(holder, fmt::format("{} needs {} number(s)", attribute, count));
    return numbers;
}

std::string SheetSource::Isolate(const SpriteSource& sprite, const Box& view) const {
    pugi::xml_document isolated;
    pugi::xml_node root = isolated.append_child("svg");
    // The rest of the root's attributes stay: they are namespaces, and styles that the sprite inherits.
    static const std::set<std::string_view> framing{"x", "y", "width", "height", "viewBox", "preserveAspectRatio"};
    for (pugi::xml_attribute attribute : document.document_element().attributes())
        if (!framing.contains(attribute.name())) root.append_copy(attribute);
    // The group is copied with its transform, so its ink still lies round the pivot in the sheet's
    // coordinates. A pivot at (200, 300) and a view from (-50, -80) of 100 x 90 give the viewBox
    // "150 220 100 90".
    const glm::dvec2 corner = sprite.pivot + view.corner;
    root.append_attribute("viewBox") = fmt::format("{} {} {} {}", corner.x, corner.y, view.size.x, view.size.y).c_str();
    root.append_attribute("preserveAspectRatio") = "none";

    std::set<pugi::xml_node> referred;
    CollectReferred(sprite.group, referred);
    // Styles are copied whole, whichever sprite they are for, so whatever they refer to must come
    // along too.
    for (pugi::xml_node style : styles) {
        root.append_copy(style);
        CollectReferred(style, referred);
    }
    // Inside defs the referred elements are not drawn for themselves, only where something uses
    // them.
    pugi::xml_node defs = root.append_child("defs");
    for (pugi::xml_node element : referred) defs.append_copy(element);
    root.append_copy(sprite.group);

    std::ostringstream out;
    // Raw format adds no indentation, which could show up as spaces within text elements.
    isolated.save(out, "", pugi::format_raw);
    return out.str();
}

int SheetSource::LineAt(ptrdiff_t offset) const {
    return 1 + int(std::count(text.begin(), text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text)), '\n'));
}

void SheetSource::Fail(pugi::xml_node element, const std::string& message) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", fileName, LineAt(element.offset_debug()), message));
}

}
