#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

/// A zip of every file under the folder, entries named by their path inside it with "/", in name order and with no
/// dates, so the same folder always gives the same bytes.
std::string PackFolder(const std::filesystem::path& folder);

/// 32 hexadecimal digits that change with the bytes: a package's version in the main manifest.
std::string VersionHash(std::string_view bytes);

/// The main manifest package: one entry "AssetBundleManifest", a JSON object of each package's file name and its
/// version hash.
std::string PackManifest(const std::vector<std::filesystem::path>& packages);

}
