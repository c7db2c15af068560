/*
 * Sorts registered types into modules by the front of their full names, and creates records by
 * name.
 */
#include "framework/utils/used_assemblies.h"

#include "engine/scene/registry.h"

namespace Zelk::Utility::UsedAssemblies {

namespace {

bool IsIn(std::string_view assembly, const std::string& type) {
    // What the other two leave over, so a name without a namespace belongs here too.
    if (assembly == custom) return !IsIn("Engine", type) && !IsIn("Zelk", type);
    // The dot keeps "Zelk" from claiming "Zelkova.Item".
    return type.starts_with(std::string(assembly) + '.');
}

bool IsRegistered(const std::string& type) {
    // Binary search needs `typeNames()` to be in ascending order.
    return std::ranges::binary_search(Engine::Registry::Get().typeNames(), type);
}

}

std::vector<std::string> TryGetTypes(std::string_view assembly_name) {
    std::vector<std::string> types = Engine::Registry::Get().typeNames();
    std::erase_if(types, [&](const std::string& type) { return !IsIn(assembly_name, type); });
    return types;
}

std::optional<std::string> TryGetType(std::string_view assembly_name, const std::string& type_name) {
    if (!IsIn(assembly_name, type_name) || !IsRegistered(type_name)) return std::nullopt;
    return type_name;
}

Engine::Asset<Engine::Record> TryCreateRecord(const std::string& type_name) {
    const auto make = IsRegistered(type_name) ? Engine::Registry::Get().FindRecord(type_name) : nullptr;
    // A registered type for which no maker is found also ends as null.
    return make ? make() : nullptr;
}

}
