#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/languages.h"
#include "framework/views/control_handlers.h"

namespace Zelk::Localization {

/// Shows the current language's flag on its image, and the language's name in that language.
class LangButton final : public Engine::Component {
public:
    /// The flags, each named after its language.
    std::vector<Asset<Engine::Sprite>> lang_array;
    /// Hidden when there is no choice of language.
    Ref<Node> parentSettings;
    Ref<Node> toggles_parrent;
    Ref<Node> toggle_template;
    Ref<Engine::Text> language_text;

    void ParseIcons();
    /// Null, with an error, when it has none.
    Asset<Engine::Sprite> GetLangSprite(Language lang) const;
    void SetSprite(Language lang);
    static std::string GetLangText(Language lang);
    Ref<Engine::Image> GetButtonImage() const { return img; }

    /// Replaces the children of `toggles_parrent` with a toggle for each flag.
    void SpawnToggles();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void SpawnToggle(Language lang, const Asset<Engine::Sprite>& flag);

    /// Places in `lang_array`.
    std::map<Language, std::size_t> lang_icons;
    Ref<Engine::Image> img;
};

/// Switching it on chooses its language. It hides itself when the game does not offer that.
class LangToggle final : public ToggleButton {
public:
    Language lang = Language::None;

    void OnValueChanged(bool on) override;
    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override { initialized = true; }
    void OnStart() override;

    bool initialized = false;
};

}
