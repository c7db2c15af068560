#pragma once

#include "engine/scene/record.h"

/// The program's modules by name, and the registered types in them. A type's namespace tells its module.
namespace Zelk::Utility::UsedAssemblies {

/// The game itself: all that is neither the engine nor the framework.
constexpr std::string_view custom = "Pimlo";
constexpr std::string_view custom_editor = "Pimlo-Editor";
constexpr std::string_view zelk_ads_editor = "Zelk.ADS-Editor";
constexpr std::string_view asset_bundles = "Zelk.AssetBundles";
constexpr std::string_view asset_bundles_editor = "Zelk.AssetBundles-Editor";
constexpr std::string_view video = "Zelk.VideoModule";

/// Full names; none for an unknown module.
std::vector<std::string> TryGetTypes(std::string_view assembly_name);
std::optional<std::string> TryGetType(std::string_view assembly_name, const std::string& type_name);
/// Null unless the name is that of a record.
Engine::Asset<Engine::Record> TryCreateRecord(const std::string& type_name);

}
