#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

struct Options {
    std::filesystem::path contentFolder;
    std::filesystem::path outputFolder;
    std::vector<std::filesystem::path> fonts; ///< Copied to "fonts/".
    std::string bakerVersion;                 ///< When it changes, everything is baked anew.
    unsigned jobs = 1;
};

struct Report {
    int baked = 0;
    int unchanged = 0;
    std::vector<std::string> errors;
};

/// Brings the output folder up to date: bakes what changed and removes what no source makes any more.
/// A faulty source is reported and does not keep the others from being baked.
Report BakeContent(const Options& options);

}
