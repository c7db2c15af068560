/*
 * Turns the command line into Options, and any parse error into an exit code.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace App {

namespace {

Engine::Size ParseSize(const std::string& text) {
    constexpr int smallest = 160, largest = 8192;
    Engine::Size size;
    char surplus = 0;
    // The count must be exactly 2: "1280x720" gives 2, "1280x720p" fills surplus and gives 3,
    // "1280" gives 1. Five digits at most keep the numbers within int. The clamp then catches the
    // range: 100x720 becomes 160x720, which differs, so it is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &surplus) != 2 ||
        glm::clamp(size, smallest, largest) != size)
        throw CLI::ValidationError("--size", "expected WxH, such as 1280x720, each from 160 to 8192");
    return size;
}

}

std::optional<int> ParseOptions(int argc, char** argv, const std::string& description, Options& options,
                                const std::function<void(CLI::App&)>& addMore) {
    CLI::App parser(description);
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); },
            "The screen's size in pixels (1280x720)")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    parser.add_option("--language", options.language, "The system's language, such as English or Russian")
        ->type_name("NAME");
    parser.add_option("--home", options.home, "The folder for progress and settings")->type_name("DIR");
    parser.add_flag("--test-ads", options.testAds, "Show labelled test ads");
    // Must come before parsing, or the caller's options would be unknown.
    if (addMore) addMore(parser);

    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // A ValidationError from ParseSize lands here too. Help exits with 0; any other code
        // becomes 2.
        return parser.exit(error) == 0 ? 0 : 2;
    }
}

}
