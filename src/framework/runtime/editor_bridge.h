#pragma once

#include "engine/platform/device.h"
#include "engine/prelude.h"
#include "engine/scene/record.h"

namespace Zelk::Utility {

/// What the framework would ask of an editor, with the answers of a running game.
struct EditorBridge {
    static bool isEditor() { return Engine::Device::isEditor(); }
    static bool isPlaying() { return true; }
    static bool GetBoolEditorPrefs(std::string_view /*key*/, bool defValue) { return defValue; }

    /// False: the caller goes on as usual.
    static bool DelayCallIfNotPlaying(const Action&) { return false; }
    static bool StartCoroutineIfNotPlaying(const Routine&) { return false; }

    static bool DisplayDialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/,
                              std::string_view /*cancel*/) {
        return false;
    }

    template <class T>
    static Asset<T> LoadAssetAtPathOrFindType(std::string_view /*path*/) {
        return nullptr;
    }
    template <class T>
    static Asset<T> TryReplaceScriptLinkInAsset(std::string_view /*path*/, std::string_view /*scriptInfo*/) {
        return nullptr;
    }
    static void SaveAsset(const Engine::Record&, std::string_view /*path*/) {}

    static Engine::Platform GetTargetPlatform() { return Engine::Device::platform(); }
    static std::string GetApplicationBundle(Engine::Platform) { return Engine::Device::identifier(); }
};

}
