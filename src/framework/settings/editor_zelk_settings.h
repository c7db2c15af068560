#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/record.h"

namespace Zelk {

/// Settings for the tools that build the content packages. A running game reads none of them.
class EditorZelkSettingsData : public Engine::Record {
public:
    std::string bundles_build_folder;
    std::string multi_language_folder = "MultiLanguage";
    std::string non_language_folder = "NonLanguage";

    void Describe(Engine::Fields& field) override;
};

struct EditorZelkSettings {
    /// Null outside the editor.
    static Engine::Asset<const EditorZelkSettingsData> settings();
};

}
