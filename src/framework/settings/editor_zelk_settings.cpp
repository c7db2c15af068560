#include "framework/settings/editor_zelk_settings.h"

#include "framework/utils/editor.h"

namespace Zelk {

void EditorZelkSettingsData::Describe(Engine::Fields& field) {
    field("bundles_build_folder", bundles_build_folder);
    field("multi_language_folder", multi_language_folder);
    field("non_language_folder", non_language_folder);
}

Asset<const EditorZelkSettingsData> EditorZelkSettings::settings() {
    if (!Utils::isEditor()) return nullptr;
    const auto loaded = Engine::Resources::Load<EditorZelkSettingsData>("EditorSettings");
    return loaded ? loaded : std::make_shared<EditorZelkSettingsData>();
}

}
