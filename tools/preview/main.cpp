/*
 * Turns the command line into a contact sheet. Draw loads the resource as takes, settles one view
 * and one scale for all of them, films each into a strip and hands the strips to
 * WriteContactSheet. The exit status comes from the log: an entry at error level during the work
 * makes it 1.
 */
#include "app/modules.h"
#include "contact_sheet.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

#include <CLI/CLI.hpp>

namespace {

using namespace Engine;

struct Picture {
    std::string file;
    std::string background = "#bfe3d0";
    int width = 1920;
    int columns = 8;
    /// Left, top, width and height, in SVG pixels from the origin.
    std::vector<float> view;
    bool screen = false;
};

// The screen flag outranks an explicit view, and only when neither is given are the takes run an
// extra time to be measured.
Rect ViewOf(const Picture& picture, Preview::Studio& studio, const std::vector<Preview::Take>& takes) {
    if (picture.screen) return Rect::Around(Vec2(0), Vec2(16.f / 9, 1) * 10.f);
    if (picture.view.empty()) return studio.Measure(takes);
    // SVG's y axis points down and the world's points up, so the lower edge, top plus height, is
    // negated: top -100 with height 100 gives a corner at y 0.
    const Vec2 corner(picture.view[0], -picture.view[1] - picture.view[3]), size(picture.view[2], picture.view[3]);
    return Rect::At(corner / Sprite::artPixelsPerUnit, size / Sprite::artPixelsPerUnit);
}

void Draw(const Preview::Options& options, const Picture& picture) {
    constexpr float tallestFrame = 900;
    Resources::MountFolder();
    App::RegisterModules(Registry::Get());
    Preview::Studio studio(ReadValue<Color>(picture.background));
    const auto takes = Preview::TakesOf(options);

    int frames = 0;
    for (const Preview::Take& take : takes) frames += take.frames;
    // A sheet with fewer frames than columns gets wider frames: 3 frames in a width of 1920 take
    // 640 pixels each.
    const int columns = std::min(picture.columns, frames);
    const Rect view = ViewOf(picture, studio, takes);
    // The tighter of the two limits wins. At 240 pixels a column, a view of 10 by 20 gets scale 24
    // and frames of 240 by 480; a view of 2 by 20 is held to 45 by the height, giving 90 by 900.
    const float scale =
        std::min(static_cast<float>(picture.width / columns) / view.width(), tallestFrame / view.height());

    std::vector<std::vector<Preview::Frame>> strips;
    for (const Preview::Take& take : takes) strips.push_back(studio.Film(take, view, glm::ceil(view.size() * scale)));
    Preview::WriteContactSheet(strips, columns, picture.file);
}

}

int main(int argc, char** argv) {
    Preview::Options options;
    Picture picture;
    CLI::App command("Draws a skeleton's animations, a particle effect or a template as strips of frames.");
    command.add_option("resource", options.resource, "Its name, such as cast/pimlo")->required();
    command.add_option("file", picture.file, "The PNG to write")->required();
    command.add_option("animations", options.animations, "Names, patterns such as 'Walk*', or 'rest'; by default all");
    command.add_option("--under", options.under, "An animation to loop on the track below");
    command.add_option("--skin", options.skin, "The skeleton's skin");
    // The optional stays empty without the flag, which lets each kind of resource choose its own
    // default.
    command.add_option("--frames", options.frames, "Frames in a strip")->check(CLI::PositiveNumber);
    command.add_option("--seconds", options.seconds, "How long a strip lasts")->check(CLI::NonNegativeNumber);
    command.add_option("--columns", picture.columns, "Frames in a row")->check(CLI::PositiveNumber);
    command.add_option("--width", picture.width, "Of the whole picture")->check(CLI::Range(200, 8000));
    command.add_option("--background", picture.background, "A colour, such as '#203050'");
    command.add_option("--view", picture.view, "X Y WIDTH HEIGHT in SVG pixels; by default all that is drawn")
        ->expected(4);
    command.add_flag("--screen", picture.screen, "Show what the standard camera does: for a user interface");
    CLI11_PARSE(command, argc, argv);

    bool failed = false;
    // Added before the work starts, so that errors logged while loading count too.
    Log::OnEntry().Add(unowned, [&](LogLevel level, const std::string&) { failed |= level == LogLevel::Error; });
    Guarded([&] { Draw(options, picture); });
    // The studio is local to Draw, so its window and camera handle are gone by now.
    World::Shutdown();
    return failed ? 1 : 0;
}
