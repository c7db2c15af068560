// Makes the desktop's icon from the cast: a character's head as its rig holds it at rest, framed, as SVG and at the
// desktop's usual sizes, in the layout of an icon theme (scalable/apps/NAME.svg, NxN/apps/NAME.png).

#include "rest_pose.h"

#include <CLI/CLI.hpp>
#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace {

// The frame's shapes below are written out in these units, so a new value here needs new
// coordinates there too.
constexpr double side = 512; // the frame, in the SVG's own units

/// The frame: a rounded tile of sky over a lawn, in the colours of the game's meadow.
constexpr const char* frameDefinitions = R"svg(
  <linearGradient id="icon-sky" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#7fd0f5"/><stop offset="1" stop-color="#e4f7f3"/></linearGradient>
  <linearGradient id="icon-lawn" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#b4e06b"/><stop offset="1" stop-color="#7cc24e"/></linearGradient>
  <clipPath id="icon-tile"><rect x="16" y="16" width="480" height="480" rx="112"/></clipPath>)svg";
// The tile is inset by 16 and its outline is 12 wide, so the stroke reaches to 10 units from the
// edge and is not cut off. The clip keeps the lawn, which spans the full width, inside the rounded
// corners. The ids used here must match those in the definitions above.
constexpr const char* frame = R"svg(
  <g clip-path="url(#icon-tile)">
    <rect x="16" y="16" width="480" height="480" fill="url(#icon-sky)"/>
    <path d="M0 392C120 344 392 344 512 392V512H0Z" fill="url(#icon-lawn)"/>
  </g>
  <rect x="16" y="16" width="480" height="480" rx="112" fill="none" stroke="#3b9bc4" stroke-width="12"/>)svg";

// Throws, so that main's handler prints the message and returns 1; being marked noreturn, it lets
// callers go on without an else.
[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

std::string Format(const Icon::Matrix& m) {
    // SVG reads the six numbers as x' = m0 x + m2 y + m4 and y' = m1 x + m3 y + m5, so a transform
    // must hold them in that order.
    return fmt::format("matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.4f} {:.4f})", m[0], m[1], m[2], m[3], m[4], m[5]);
}

/// The sheet's definitions and the placed sprites, under a group with the id "head", in the sheet's own units.
pugi::xml_document Compose(const pugi::xml_document& sheet, const std::vector<Icon::Placed>& parts) {
    const pugi::xml_node source = sheet.child("svg");
    pugi::xml_document icon;
    pugi::xml_node root = icon.append_child("svg");
    // Keeps the sheet's other root attributes, such as namespace declarations that the copied
    // sprites may rely on. The size attributes are left out because they are set anew below, and
    // an element may not carry the same attribute twice.
    for (const pugi::xml_attribute attribute : source.attributes()) {
        const std::string name = attribute.name();
        if (name != "viewBox" && name != "width" && name != "height" && !name.starts_with("data-"))
            root.append_copy(attribute);
    }
    root.append_attribute("viewBox") = fmt::format("0 0 {0} {0}", side).c_str();
    root.append_attribute("width") = side;
    root.append_attribute("height") = side;

    pugi::xml_node definitions = root.append_child("defs");
    // The sheet's own definitions come along whole, so that references from the sprites to them
    // still resolve.
    for (const pugi::xml_node node : source.child("defs").children()) definitions.append_copy(node);
    std::set<std::string> copied;
    pugi::xml_node head = definitions.append_child("g");
    head.append_attribute("id") = "head";
    for (const Icon::Placed& part : parts) {
        // A sprite that several parts share is copied once, which keeps its id unique, but each
        // part still gets its own placement below.
        if (copied.insert(part.sprite).second) {
            const pugi::xml_node sprite = source.find_child_by_attribute("g", "id", part.sprite.c_str());
            if (!sprite) Fail(fmt::format("the sheet has no sprite \"{}\"", part.sprite));
            // Goes in ahead of the head group, so the group stays the last of these definitions
            // while sprites are added.
            pugi::xml_node copy = definitions.insert_copy_before(sprite, head);
            copy.remove_attribute("transform"); // A sprite's origin is its joint.
            for (pugi::xml_attribute a = copy.first_attribute(); a;) {
                // The next attribute is fetched first, because removing the current one would
                // leave nothing to step on from.
                const pugi::xml_attribute next = a.next_attribute();
                if (std::string_view(a.name()).starts_with("data-")) copy.remove_attribute(a);
                a = next;
            }
        }
        // SVG paints in document order, so the order of the parts decides which lies on top.
        pugi::xml_node use = head.append_child("use");
        use.append_attribute("href") = ("#" + part.sprite).c_str();
        use.append_attribute("transform") = Format(part.transform).c_str();
    }
    return icon;
}

/// Older renderers, such as some desktops' icon loaders, know references only by their XLink name.
void UseXLink(pugi::xml_node root) {
    // The prefix has to be declared on the root, or the renamed attributes would not be valid in a
    // namespace-aware parser.
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    struct Renamer : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override {
            // Applies to every element below the root, gradients in the sheet's definitions
            // included. References added after this pass would keep their plain name, so it has to
            // run once the document is complete.
            if (pugi::xml_attribute href = node.attribute("href")) href.set_name("xlink:href");
            return true;
        }
    } renamer;
    root.traverse(renamer);
}

std::string Text(const pugi::xml_document& document) {
    std::ostringstream text;
    // Leaves out the XML declaration, which main puts in front of the finished text itself.
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

using Handle = std::unique_ptr<RsvgHandle, decltype([](RsvgHandle* handle) { g_object_unref(handle); })>;

Handle Parse(const std::string& svg) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    // A null handle means that librsvg has filled in the error, so its message can be read here.
    if (!handle) Fail(fmt::format("librsvg cannot read the icon: {}", error->message));
    return handle;
}

/// Where the head's ink lies, in the sheet's units.
RsvgRectangle InkOf(const std::string& svg) {
    const Handle handle = Parse(svg);
    // The viewport has the same size as the viewBox, so librsvg's measurements come back in
    // drawing units, with no scaling to undo.
    const RsvgRectangle viewport{0, 0, side, side};
    RsvgRectangle ink, logical;
    GError* error = nullptr;
    // The element with this id must already be in the document and still be without a transform,
    // or the result would not be in the sheet's units.
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), "#head-placed", &viewport, &ink, &logical, &error))
        Fail(fmt::format("librsvg cannot measure the head: {}", error->message));
    return ink;
}

void Render(const std::string& svg, int size, const fs::path& file) {
    const Handle handle = Parse(svg);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cairo = cairo_create(surface);
    // The drawing is fitted to this viewport, so the same SVG serves every size: at 64 pixels, one
    // pixel covers 8 units.
    const RsvgRectangle viewport{0, 0, double(size), double(size)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    fs::create_directories(file.parent_path());
    // Nothing is written after a failed drawing; the success status merely fills the place, so
    // that the drawing error is the one reported.
    const cairo_status_t written = drawn ? cairo_surface_write_to_png(surface, file.c_str()) : CAIRO_STATUS_SUCCESS;
    // Released before either check below can throw, since a plain cairo pointer would not be freed
    // on the way out.
    cairo_surface_destroy(surface);
    if (!drawn) Fail(fmt::format("librsvg cannot draw the icon: {}", error->message));
    if (written != CAIRO_STATUS_SUCCESS)
        Fail(fmt::format("cannot write {}: {}", file.string(), cairo_status_to_string(written)));
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Flushing brings out errors that buffering would hide, such as a full disk. A file that did
    // not open has already put the stream in a failed state, so this one test covers that too.
    if (!out.flush()) Fail("cannot write " + file.string());
}

}

int main(int argc, char** argv) {
    CLI::App parser("Draws a character's head as the desktop's icon.");
    fs::path content, output;
    std::string skeleton, bone = "Head", name;
    std::vector<int> sizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
    parser.add_option("content", content, "The content folder")->required()->check(CLI::ExistingDirectory);
    parser.add_option("skeleton", skeleton, "The character's skeleton, such as cast/pimlo")->required();
    parser.add_option("output", output, "The icon theme's folder to write into")->required();
    parser.add_option("--name", name, "The icon's name")->required();
    parser.add_option("--bone", bone, "The bone whose parts are drawn")->capture_default_str();
    parser.add_option("--sizes", sizes, "The sizes in pixels")->capture_default_str();
    // Returns from main at once on a request for help or on bad arguments, so everything below has
    // its required options.
    CLI11_PARSE(parser, argc, argv);

    try {
        pugi::xml_document sheet;
        // SheetOf's answer is taken relative to the content folder and without its extension.
        const fs::path sheetFile = content / (Icon::SheetOf(content, skeleton) + ".svg");
        if (const pugi::xml_parse_result read = sheet.load_file(sheetFile.c_str()); !read)
            Fail(fmt::format("{}: {}", sheetFile.string(), read.description()));
        pugi::xml_document icon = Compose(sheet, Icon::RestPose(content, skeleton, bone));
        pugi::xml_node root = icon.child("svg");

        // Measured where it stands, then scaled and centred in the frame, lifted a little so the chin clears the lawn.
        pugi::xml_node placed = root.append_child("use");
        placed.append_attribute("id") = "head-placed";
        placed.append_attribute("href") = "#head";
        const RsvgRectangle ink = InkOf(Text(icon));
        // The longer side of the ink fills 84% of the frame: ink of 300 by 200 gives 430.08 / 300,
        // about 1.4336.
        const double scale = side * 0.84 / std::max(ink.width, ink.height);
        // SVG applies the scale first and the shift second, so the ink's centre is scaled before
        // it is subtracted. With a scale of 1.4336, a centre at y = -200 gives a shift of 256 +
        // 286.72 = 542.72, which brings that centre to 256.
        placed.append_attribute("transform") =
            fmt::format("translate({:.2f} {:.2f}) scale({:.4f})", side / 2 - (ink.x + ink.width / 2) * scale,
                        side * 0.5 - (ink.y + ink.height / 2) * scale, scale)
                .c_str();

        pugi::xml_document frameParts;
        // Both fragments have several elements at their top level, so they are wrapped in one root
        // to be parsed together. The d part goes to the definitions, the g part into the picture.
        frameParts.load_string(fmt::format("<f><d>{}</d><g>{}</g></f>", frameDefinitions, frame).c_str());
        for (const pugi::xml_node node : frameParts.first_child().child("d").children())
            root.child("defs").append_copy(node);
        // Each piece goes in directly before the head, which keeps the pieces in their own order
        // and paints them all beneath it.
        for (const pugi::xml_node node : frameParts.first_child().child("g").children())
            root.insert_copy_before(node, placed);
        root.prepend_child(pugi::node_comment)
            .set_value(fmt::format(" {}'s head, drawn by the build from the cast's sheet and rig. ", skeleton).c_str());

        // Runs after the frame and the head are in place, so that no reference is missed.
        UseXLink(root);
        const std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + Text(icon);
        Write(output / "scalable/apps" / (name + ".svg"), svg);
        // Every PNG is drawn from the very text that was written as the SVG, so the two cannot
        // differ in content.
        for (const int size : sizes) Render(svg, size, output / fmt::format("{0}x{0}/apps", size) / (name + ".png"));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pimlo-icon: {}\n", error.what());
        return 1;
    }
}
