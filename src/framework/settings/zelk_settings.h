#pragma once

#include "engine/platform/window_event.h"
#include "engine/scene/record.h"
#include "framework/settings/audio_group_settings.h"
#include "framework/settings/path_info.h"

namespace Zelk {

enum class TextFormat : std::uint8_t {
    none, ///< There are no text tables.
    JsonSingleRoot,
    XmlSingleRoot,
    Obsolete, ///< CSV.
    JsonSeveralRoot,
    XmlSeveralRoot
};

enum class TransitionMethod {
    Default, ///< Whatever the settings say.
    Tween,
    None ///< Both fades take no time.
};

/// The project's configuration: the record "ProjectSettings".
class ZelkSettingsData : public Engine::Record {
public:
    std::string android_policy_url;
    std::string ios_policy_url;
    std::string android_terms_url;
    std::string ios_terms_url;

    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Language audio_standard_lang = Language::Russian;
    /// By group number: effects, voice, music.
    std::vector<Audio::AudioGroupSettings> audio_groups{{false, false, 0.8f}, {false, false, 1.f}, {true, true, 0.3f}};

    bool scene_loader_debug = false;
    float transition_duration = 0.5f;
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    TransitionMethod transition_method = TransitionMethod::Tween;

    std::vector<Language> available_languages{Language::English, Language::Russian};
    /// The languages whose files ship with the game instead of being downloaded.
    std::vector<Language> localized_local_storage;
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};

    bool asset_bundle_storage_enabled = false;
    /// The root of every `PathInfo` whose prefix is "main".
    std::string global_bundle_storage_path;
    /// 0 stands for the application's own version number.
    std::uint32_t custom_global_assets_version = PathInfo::without_version_folder;
    std::vector<PathInfo> asssetbundle_pathes;

    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    /// Whether the start-up hooks run; see `AwakeStatic`.
    bool static_awake_initialization = true;
    Engine::Key resized_capture_hotkey = Engine::Key::F12;
    bool locking_capture_aspects = false;
    /// The code that lets testers into the hidden menu. It is never shown or logged.
    std::string hidden_menu_access_code = "4273";

    std::uint32_t global_assets_version() const;
    /// Empty when addresses have no version folder.
    std::string global_assets_version_folder() const;

    void Describe(Engine::Fields& field) override;
};

/// Hands out the settings, which are read once, on first use. Without the record the defaults apply.
class ZelkSettings {
public:
    static const ZelkSettingsData& settings();
    static bool AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }
};

}
