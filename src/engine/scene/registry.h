#pragma once

#include "engine/core/names.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/record.h"

#include <any>
#include <map>

namespace Engine {

enum class Startup { BeforeFirstScene, AfterFirstScene };

/// How the content check loads every baked file with a given ending, such as ".skeleton.json".
/// It is given the resource's name, and throws a `DataError` at a fault.
struct ContentKind {
    std::string ending;
    void (*check)(const std::string& name);
};

/// Everything that the modules bring to the program. Each fills it in one `Register(Engine::Registry&)`.
class Registry {
public:
    static Registry& Get();

    /// Components and records that content can name, as "Name.Space.Class".
    template <class... Types>
    void Add() {
        (AddType<Types>(), ...);
    }

    /// Hooks of one moment run in the order they were added; one that throws is logged.
    void AddStartupHook(Action hook, Startup when = Startup::AfterFirstScene) { hooks[when].Add(std::move(hook)); }
    void AddSystem(Phase phase, Action system) { systems[phase].Add(std::move(system)); }

    /// Offers a value to whichever module collects values of its type: scene offers, menu extensions.
    template <class Extension>
    void Extend(Extension extension) {
        extensions.emplace_back(std::move(extension));
    }
    template <class Extension>
    std::vector<Extension> Extensions() const {
        std::vector<Extension> found;
        for (const std::any& each : extensions)
            if (const auto* match = std::any_cast<Extension>(&each)) found.push_back(*match);
        return found;
    }

    /// The full name of a type that a content file names, given the namespaces that the file uses.
    /// The engine's own need no mention. Fails at `place` when there is no such type.
    std::string Qualify(const std::string& name, const Data& usings, const Data& place) const;
    /// The full names of all types, sorted.
    std::vector<std::string> typeNames() const;
    /// Null for a name of the other kind.
    ComponentFactory FindComponent(const std::string& fullName) const { return types.at(fullName).component; }
    RecordFactory FindRecord(const std::string& fullName) const { return types.at(fullName).record; }

    void RunHooks(Startup when) { hooks[when].RaiseGuarded(); }
    void RunSystems(Phase phase) { systems[phase].RaiseGuarded(); }

private:
    struct Type {
        ComponentFactory component = nullptr;
        RecordFactory record = nullptr;
    };

    template <class T>
    void AddType() {
        Type& type = types[TypeName(typeid(T))];
        if constexpr (std::derived_from<T, Record>)
            type.record = &MakeRecord<T>;
        else
            type.component = &MakeComponent<T>;
    }

    std::map<std::string, Type> types;
    std::map<Startup, Event<>> hooks;
    std::map<Phase, Event<>> systems;
    std::vector<std::any> extensions;
};

}
