/*
 * Holds the program's one registry and turns the class names written in content into the full
 * names that key its map of types.
 */
#include "engine/scene/registry.h"

namespace Engine {

Registry& Registry::Get() {
    static Registry registry;
    return registry;
}

std::vector<std::string> Registry::typeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : types) names.push_back(name);
    return names;
}

// The first match wins: the file's namespaces in their order, then the name as written, then the
// engine's.
std::string Registry::Qualify(const std::string& name, const Data& usings, const Data& place) const {
    for (const Data& space : usings.items())
        if (std::string full = space.AsText() + '.' + name; types.contains(full)) return full;
    if (types.contains(name)) return name;
    if (std::string full = "Engine." + name; types.contains(full)) return full;
    place.Fail(fmt::format("no component or record is registered as \"{}\"", name));
}

}
