#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace App {

/// What a device would supply.
struct Options {
    Engine::Size size{1280, 720};
    bool fullscreen = false;
    /// The system's language; empty leaves it to the device.
    std::string language;
    std::string home;
    bool testAds = false;
};

/// Reads the command line, with any further options that `addMore` declares. Answers the exit code when the program
/// should end there: after --help, or a message about a bad option.
std::optional<int> ParseOptions(int argc, char** argv, const std::string& description, Options& options,
                                const std::function<void(CLI::App&)>& addMore = {});

}
