#include "framework/settings/path_info.h"

#include "engine/platform/files.h"
#include "framework/settings/zelk_settings.h"

namespace Zelk {

using Engine::Platform;

namespace {

std::string Folder(const std::string& name) {
    return name.empty() ? name : name + PathInfo::separator;
}

std::string LanguagePart(Language lang) {
    return lang == Language::None ? "" : Engine::ToLower(Engine::EnumName(lang));
}

std::string AfterNextToLastSeparator(const std::string& root) {
    const std::size_t last = root.rfind(PathInfo::separator);
    if (last == root.npos || last == 0) return root;
    const std::size_t before = root.rfind(PathInfo::separator, last - 1);
    return before == root.npos ? root : root.substr(before + 1);
}

std::string UnifiedName(Platform platform) {
    switch (platform) {
    case Platform::MacEditor:
    case Platform::MacPlayer: return PathInfo::osx_standalone_unified;
    case Platform::WindowsEditor:
    case Platform::WindowsPlayer: return PathInfo::windows_standalone_unified;
    case Platform::IOS: return PathInfo::ios_unified;
    case Platform::Android: return PathInfo::android_unified;
    default: return Engine::EnumName(platform);
    }
}

}

std::string PathInfo::Path(Language lang) const {
    return Path(lang, GetPlatformFolderName(), ZelkSettings::settings().global_assets_version_folder());
}

std::string PathInfo::Path(Language lang, const std::string& platform, const std::string& version) const {
    return Path(lang, Engine::Files::streamingFolder().string(), platform, version);
}

std::string PathInfo::Path(Language lang, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool allow_local_lang) const {
    const std::string start = GetRoot(lang, allow_local_lang).value_or("");
    const std::string folder =
        start.empty() ? Folder(local_root) + Folder(platform) : start + Folder(platform) + Folder(version);
    return folder + LanguagePart(lang) + postfix;
}

std::optional<std::string> PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
    if (allow_local_lang && Languages::IsLocalStorage(lang)) return std::nullopt;
    return root();
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    return GetRootForResource(lang, allow_local_lang, force_local).value_or("") + LanguagePart(lang) + postfix;
}

std::optional<std::string> PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
    if (prefix.empty()) return std::nullopt;
    return force_local || (allow_local_lang && Languages::IsLocalStorage(lang)) ? AfterNextToLastSeparator(root())
                                                                                : root();
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
    return GetRoot(lang, allow_local_lang).value_or("").starts_with("https://");
}

void PathInfo::ClearOtherCachedVersions(const std::string& bundle, const Engine::PackageHash& keep) {
    std::string name = bundle.substr(0, bundle.find_first_of("?#"));
    name = name.substr(name.rfind('/') + 1);
    Engine::PackageCache::ClearOtherCachedVersions(name, keep);
}

std::string PathInfo::GetPlatformFolderName(Platform platform) {
    return UnifiedName(platform) + postfix_bundles;
}

const std::string& PathInfo::root() const {
    return IsUnique() ? prefix : ZelkSettings::settings().global_bundle_storage_path;
}

void PathInfo::Describe(Engine::Fields& field) {
    field("prefix", prefix);
    field("postfix", postfix);
}

}
