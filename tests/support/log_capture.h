#pragma once

#include "engine/core/event.h"

#include <string>
#include <vector>

namespace Testing {

/// Collects what is logged while it lives.
class LogCapture : public Engine::Object {
public:
    LogCapture();

    /// The errors so far, which are then forgotten.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

}
