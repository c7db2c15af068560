#pragma once

#include "engine/scene/registry.h"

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

/// Marks a hook to run before the first scene loads; `before_all` does not change that.
///
///     AwakeStaticAttribute(true).Mark(registry, &Service::Prepare);
struct AwakeStaticAttribute {
    explicit AwakeStaticAttribute(bool before_all) : before_all(before_all) {}

    void Mark(Engine::Registry& registry, Engine::Action hook) const {
        registry.AddStartupHook(std::move(hook), Engine::Startup::BeforeFirstScene);
    }

    bool before_all;
};

}
