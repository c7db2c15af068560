/*
 * Parses the command line into one of four subcommands and runs it. Baking a content folder
 * reports each faulty source and still bakes the others; in the remaining commands the first
 * exception ends the work. Either way a failure is printed to stderr and gives exit code 1.
 */
#include "bake/baker.h"
#include "bake/files.h"
#include "bake/package.h"
#include "bake/preview.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <thread>

namespace {

int BakeAll(Bake::Options options) {
    // The hash of the running program serves as its version, so a rebuilt baker with different
    // bytes bakes everything anew. The path exists only on Linux.
    options.bakerVersion = std::to_string(std::hash<std::string>()(Bake::ReadFile("/proc/self/exe")));
    const Bake::Report report = Bake::BakeContent(options);
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    // Silent when nothing was baked, even if errors were printed.
    if (report.baked > 0) fmt::print("Baked {} file(s); {} unchanged\n", report.baked, report.unchanged);
    return report.errors.empty() ? 0 : 1;
}

}

int main(int argc, char** argv) {
    CLI::App app("Turns Pimlo's content into the files that the game loads.");
    // Exactly one subcommand must be given, which is why the code after the last `parsed()` check
    // can take it to be `sheet`.
    app.require_subcommand(1);

    Bake::Options options;
    // Set before parsing, so that --jobs replaces it. It may be 0 where the count is unknown,
    // which RunAll raises to 1.
    options.jobs = std::thread::hardware_concurrency();
    CLI::App* content = app.add_subcommand("content", "Bake whatever has changed in a content folder");
    content->add_option("folder", options.contentFolder)->required()->check(CLI::ExistingDirectory);
    content->add_option("output", options.outputFolder)->required();
    content->add_option("--font", options.fonts, "A font to copy to fonts/")->check(CLI::ExistingFile);
    content->add_option("-j,--jobs", options.jobs, "How many files to bake at once");

    // The options are bound to these variables by reference and filled in during parsing, so they
    // must live until then.
    std::string svg, png;
    bool outlines = false, meshes = false;
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a sheet's sprites with their names and pivots");
    sheet->add_option("svg", svg)->required()->check(CLI::ExistingFile);
    sheet->add_option("png", png)->required();
    sheet->add_flag("--outlines", outlines, "Show the collider outlines too");
    sheet->add_flag("--meshes", meshes, "Show the triangles that each sprite is drawn as");

    std::string packFolder, packFile;
    CLI::App* pack = app.add_subcommand("pack", "Pack a baked folder into a content package");
    pack->add_option("folder", packFolder)->required()->check(CLI::ExistingDirectory);
    pack->add_option("package", packFile)->required();

    std::vector<std::string> packages;
    std::string manifestFile;
    CLI::App* manifest = app.add_subcommand("manifest", "Write the main manifest package listing the packages");
    manifest->add_option("manifest", manifestFile)->required();
    manifest->add_option("packages", packages)->required()->check(CLI::ExistingFile);

    // Returns from main at once for --help or a faulty command line, so nothing below runs with
    // half-filled options.
    CLI11_PARSE(app, argc, argv);
    try {
        if (content->parsed()) return BakeAll(options);
        if (pack->parsed()) {
            Bake::WriteFile(packFile, Bake::PackFolder(packFolder));
            return 0;
        }
        if (manifest->parsed()) {
            Bake::WriteFile(manifestFile, Bake::PackManifest({packages.begin(), packages.end()}));
            return 0;
        }
        // The svg path is passed along with the file's text; the preview is encoded in full before
        // WriteFile touches the png.
        Bake::WriteFile(png,
                        Bake::DrawPreview(Bake::DrawSheet(Bake::ReadFile(svg), svg), outlines, meshes).EncodePng());
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
