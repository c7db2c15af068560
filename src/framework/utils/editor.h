#pragma once

#include "engine/platform/files.h"
#include "framework/runtime/editor_bridge.h"
#include "framework/utils/used_assemblies.h"

namespace Zelk::Utils {

inline bool isEditor() {
    return Utility::EditorBridge::isEditor();
}

inline Engine::Platform GetTargetPlatform() {
    return Utility::EditorBridge::GetTargetPlatform();
}

inline std::string GetApplicationBundle(Engine::Platform platform) {
    return Utility::EditorBridge::GetApplicationBundle(platform);
}

template <class T>
Asset<T> TryReplaceScriptLinkInAsset(std::string_view path, std::string_view scriptInfo) {
    return Utility::EditorBridge::TryReplaceScriptLinkInAsset<T>(path, scriptInfo);
}

/// New settings with their defaults. With `askCreateAsset` a file at the path is replaced only by consent; null if not.
template <class T>
Asset<T> CreateScriptableAsset(const std::string& path, bool askCreateAsset = false) {
    if (askCreateAsset && Engine::Files::Exists(path) &&
        !Utility::EditorBridge::DisplayDialog(
            "Confirm creation of the settings asset",
            "Failed to read current settings. You can create default settings or try again later. Path: " + path,
            "Create", "Cancel"))
        return nullptr;

    const auto asset = std::make_shared<T>();
    Utility::EditorBridge::SaveAsset(*asset, path);
    return asset;
}

/// New settings of the registered type "Name.Space.Class", which may be followed by a comma and its module.
/// A plain `T` when there is no such type or it is not a `T`.
template <class T>
Asset<T> CreateScriptableAssetWithType(const std::string& path, const std::string& fullTypeName) {
    const auto asset = std::dynamic_pointer_cast<T>(
        Utility::UsedAssemblies::TryCreateRecord(fullTypeName.substr(0, fullTypeName.find(','))));
    if (!asset) return std::make_shared<T>();
    Utility::EditorBridge::SaveAsset(*asset, path);
    return asset;
}

template <class T>
Asset<T> CreateScriptableAsset(const std::string& path, const char* typeName) {
    return CreateScriptableAssetWithType<T>(path, fmt::format("{}, {}", typeName, Utility::UsedAssemblies::custom));
}

}
