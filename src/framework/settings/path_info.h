#pragma once

#include "engine/platform/device.h"
#include "engine/platform/packages.h"
#include "engine/scene/fields.h"
#include "framework/localization/languages.h"

namespace Zelk {

/// Where one family of files lives, on a server or in the game itself, and its address for a language, a platform
/// and a content version.
class PathInfo {
public:
    static constexpr const char* postfix_bundles = "Bundles";
    static constexpr const char* osx_standalone_unified = "StandaloneOSX";
    static constexpr const char* windows_standalone_unified = "StandaloneWindows";
    static constexpr const char* android_unified = "Android";
    static constexpr const char* ios_unified = "iOS";
    static constexpr const char* separator = "/";
    static constexpr const char* main_project_folder = "main";
    static constexpr std::uint32_t without_version_folder = 0xFFFFFFFF;

    /// The root, joined as it stands: an address, a resource folder, nothing, or "main" for the settings' storage.
    std::string prefix;
    /// What follows the language's name.
    std::string postfix;

    PathInfo() = default;
    PathInfo(std::string prefix, std::string postfix) : prefix(std::move(prefix)), postfix(std::move(postfix)) {}
    explicit PathInfo(std::string postfix) : postfix(std::move(postfix)) {}
    /// Takes nothing but a true `bool`, or a literal postfix would count as one.
    PathInfo(std::string postfix, std::same_as<bool> auto unique) : postfix(std::move(postfix)) { SetUnique(unique); }

    /// For this platform and the settings' content version.
    std::string Path(Language lang = Language::None) const;
    std::string Path(Language lang, const std::string& platform, const std::string& version) const;
    /// `local_root` replaces the root, and the version is left out, for files that ship with the game.
    std::string Path(Language lang, const std::string& local_root, const std::string& platform,
                     const std::string& version, bool allow_local_lang = true) const;
    /// Nothing for a language that ships with the game.
    std::optional<std::string> GetRoot(Language lang = Language::None, bool allow_local_lang = true) const;

    std::string PathResource(Language lang, bool allow_local_lang = true, bool force_local = false) const;
    /// For files that ship with the game, only the root's last folder.
    std::optional<std::string> GetRootForResource(Language lang, bool allow_local_lang = true,
                                                  bool force_local = false) const;

    bool IsUnique() const { return prefix != main_project_folder; }
    void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }
    bool IsHttps(Language lang = Language::None, bool allow_local_lang = true) const;
    bool IsLocal(Language lang = Language::None, bool allow_local_lang = true) const {
        return !IsHttps(lang, allow_local_lang);
    }

    std::string ToString() const { return Path(Language::None, "", "", ""); }
    bool operator==(const PathInfo&) const = default;

    static std::string GetPlatformFolderName(Engine::Platform platform = Engine::Device::platform());
    /// Deletes every cached version of the package named by the address's file name, except `keep`.
    static void ClearOtherCachedVersions(const std::string& bundle, const Engine::PackageHash& keep);

    void Describe(Engine::Fields& field);

private:
    const std::string& root() const;
};

}

template <>
struct std::hash<Zelk::PathInfo> {
    std::size_t operator()(const Zelk::PathInfo& path) const {
        return std::hash<std::string>()(path.prefix) * 31 + std::hash<std::string>()(path.postfix);
    }
};
