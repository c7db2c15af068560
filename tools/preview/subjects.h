#pragma once

#include "engine/scene/node.h"

#include <functional>

namespace Preview {

struct Options {
    std::string resource;
    std::vector<std::string> animations;
    std::string under;
    std::string skin;
    std::optional<int> frames;
    std::optional<float> seconds;
};

/// One thing to be filmed.
struct Take {
    std::string label;
    float seconds = 0;
    int frames = 1;
    /// Puts it under the node.
    std::function<void(Engine::Node& stage)> setUp;
};

/// A take for each animation of a skeleton, or one of a particle effect or a template.
std::vector<Take> TakesOf(const Options& options);

}
