/*
 * Writes translated strings into the text component on the same node, when enabled and again
 * whenever a language has been loaded.
 */
#include "framework/localization/language_text.h"

#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"

namespace Zelk::Localization {

void LanguageTextKey::Refresh() {
    std::string& text = node().Get<Engine::Text>()->text;
    // Taken before the first overwrite; later the text would already be a translation and no
    // longer the scene's wording.
    if (defaultValue.empty()) defaultValue = text;
    text = LocalizationManager::GetString(text_key, defaultValue);
}

void LanguageTextKey::Describe(Engine::Fields& field) {
    field("text_key", text_key);
    field("defaultValue", defaultValue);
}

void LanguageTextKey::OnEnable() {
    Refresh();
    Listen(LocalizationManager::OnLanguageLoaded, &LanguageTextKey::Refresh);
}

void LanguageText::Refresh() {
    node().Get<Engine::Text>()->text = LocalizationManager::GetString(Engine::EnumName(alias));
}

void LanguageText::OnEnable() {
    Refresh();
    Listen(LocalizationManager::OnLanguageLoaded, &LanguageText::Refresh);
}

}
