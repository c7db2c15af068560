#include "framework/settings/zelk_settings.h"

#include "framework/runtime/awake_static.h"
#include "framework/store/const_settings.h"

template <>
struct Engine::Codec<std::uint32_t> {
    static void Read(std::uint32_t& value, const Data& data, const ReadContext&) {
        if (!std::in_range<std::uint32_t>(data.AsInt64())) data.Fail("expected a number from 0 to 4294967295");
        value = static_cast<std::uint32_t>(data.AsInt64());
    }
    static Data Write(std::uint32_t value) { return value; }
};

namespace Zelk {

namespace {

Engine::Asset<ZelkSettingsData> LoadSettings() {
    auto loaded = Engine::Resources::Load<ZelkSettingsData>("ProjectSettings");
    if (!loaded) loaded = std::make_shared<ZelkSettingsData>();
    AwakeStatic::enabled = loaded->static_awake_initialization;
    return loaded;
}

}

const ZelkSettingsData& ZelkSettings::settings() {
    static const Engine::Asset<ZelkSettingsData> container = LoadSettings();
    return *container;
}

std::uint32_t ZelkSettingsData::global_assets_version() const {
    if (custom_global_assets_version == PathInfo::without_version_folder) return 1;
    return custom_global_assets_version == 0 ? ConstSettings::GetVersionNumber() : custom_global_assets_version;
}

std::string ZelkSettingsData::global_assets_version_folder() const {
    if (custom_global_assets_version == PathInfo::without_version_folder) return "";
    return std::to_string(global_assets_version());
}

void ZelkSettingsData::Describe(Engine::Fields& field) {
    field("android_policy_url", android_policy_url);
    field("ios_policy_url", ios_policy_url);
    field("android_terms_url", android_terms_url);
    field("ios_terms_url", ios_terms_url);
    field("click_btn_sound", click_btn_sound);
    field("audio_controller_debug", audio_controller_debug);
    field("audio_standard_lang", audio_standard_lang);
    field("audio_groups", audio_groups);
    field("scene_loader_debug", scene_loader_debug);
    field("transition_duration", transition_duration);
    field("first_scene_name", first_scene_name);
    field("video_player_scene_name", video_player_scene_name);
    field("transition_method", transition_method);
    field("available_languages", available_languages);
    field("localized_local_storage", localized_local_storage);
    field("locale_text_format", locale_text_format);
    field("localized_text_path", localized_text_path);
    field("asset_bundle_storage_enabled", asset_bundle_storage_enabled);
    field("global_bundle_storage_path", global_bundle_storage_path);
    field("custom_global_assets_version", custom_global_assets_version);
    field("asssetbundle_pathes", asssetbundle_pathes);
    field("experimental_logic", experimental_logic);
    field("portrait_orientation_only", portrait_orientation_only);
    field("static_awake_initialization", static_awake_initialization);
    field("resized_capture_hotkey", resized_capture_hotkey);
    field("locking_capture_aspects", locking_capture_aspects);
    field("hidden_menu_access_code", hidden_menu_access_code);
}

}
