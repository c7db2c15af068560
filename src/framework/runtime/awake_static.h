#pragma once

#include <stdexcept>

namespace Zelk {

/// The start-up gate: a switch in the settings that skips the start-up hooks.
class AwakeStatic {
public:
    class SkipAwakeStatic : public std::runtime_error {
    public:
        SkipAwakeStatic() : runtime_error("by Zelk Settings.") {}
    };

    /// Open until the settings are first loaded; from then on their `static_awake_initialization`.
    static inline bool enabled = true;

    /// A hook's first statement. With the gate closed it ends the hook there, and the engine logs why.
    static void Done() {
        if (!enabled) throw SkipAwakeStatic();
    }
};

}
