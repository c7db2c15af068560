#pragma once

#include <string>

namespace Testing {

struct Outcome {
    int exitCode;
    std::string output;
};

/// Runs a bash script in the test's own folder, with the build's programs on the path, and gives what it printed.
/// The script may call `on_screen XVFB_OPTIONS COMMAND...` to run a command on a virtual screen of its own.
Outcome Shell(const std::string& script);

}
