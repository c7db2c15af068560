#pragma once

// Pictures with lettering come in two versions: Russian, and one for every other language.

#include "engine/graphics/sprite_renderer.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/languages.h"

/// Keeps the image on its node in the current language.
class LocalizationLogo final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { _logoImage = node().Get<Engine::Image>(); }
    void OnEnable() override;
    void Show(Language language);

    Ref<Engine::Image> _logoImage;
    Asset<Engine::Sprite> _russianSprite, _defaultSprite;
    Language current_lang = Language::None;
};

/// Keeps the main menu's logo and play button in the current language.
class LocalizedSprites final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnStart() override { Show(); }
    void Show();

    Ref<Engine::SpriteRenderer> _logo;
    Ref<Engine::Image> _playButton;
    Asset<Engine::Sprite> _logoRu, _playRu, _logoEn, _playEn;
};

/// Picks a recipe's picture whenever it is switched on.
class RecipeSpriteLoc final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;

    Ref<Engine::SpriteRenderer> _recipe;
    Asset<Engine::Sprite> _recipeRu, _recipeEn;
};

/// Picks the fade screen's picture whenever it is switched on.
class FadeScreenLocalization final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;

    Ref<Engine::Image> _fadeScreen;
    Asset<Engine::Sprite> _screenRu, _screenEn;
};

/// Shows "Loading..." in the text on its node, translated as soon as the texts themselves have loaded.
class LocalizationTextLoading final : public Engine::Component {
    void OnStart() override;
    void OnDestroy() override;
    void Show();

    Ref<Engine::Text> label;
    Tween retry;
};
