/*
 * Swaps pictures and the loading text to suit the language, with Pick as the one place that
 * chooses between the two versions. The logo and the main menu pictures also listen for
 * OnLanguageLoaded, while the recipe and the fade screen choose only when enabled. The loading
 * text listens as well, and retries on a timer until the texts are there.
 */
#include "shell/menus/localized.h"

#include "framework/localization/localization_manager.h"

using Zelk::LocalizationManager;

namespace {

constexpr const char* loadingText = "Loading...";
constexpr float retrySeconds = 0.1f;

Asset<Engine::Sprite> Pick(const Asset<Engine::Sprite>& russian, const Asset<Engine::Sprite>& other,
                           Language language = LocalizationManager::GetLanguage()) {
    return language == Language::Russian ? russian : other;
}

}

void LocalizationLogo::OnEnable() {
    current_lang = LocalizationManager::GetLanguage();
    Show(current_lang);
    // The event brings the new language along, so Show uses that instead of asking the manager.
    Listen(LocalizationManager::OnLanguageLoaded, &LocalizationLogo::Show);
}

void LocalizationLogo::Show(Language language) {
    _logoImage->sprite = Pick(_russianSprite, _defaultSprite, language);
}

void LocalizationLogo::Describe(Engine::Fields& field) {
    field("_russianSprite", _russianSprite);
    field("_defaultSprite", _defaultSprite);
}

void LocalizedSprites::OnEnable() {
    // This only subscribes; the first pictures are set by OnStart.
    Listen(LocalizationManager::OnLanguageLoaded, &LocalizedSprites::Show);
}

void LocalizedSprites::Show() {
    _logo->sprite = Pick(_logoRu, _logoEn);
    _playButton->sprite = Pick(_playRu, _playEn);
}

void LocalizedSprites::Describe(Engine::Fields& field) {
    field("_logo", _logo);
    field("_playButton", _playButton);
    field("_logoRu", _logoRu);
    field("_playRu", _playRu);
    field("_logoEn", _logoEn);
    field("_playEn", _playEn);
}

void RecipeSpriteLoc::OnEnable() {
    // A change of language while this is enabled shows only after it is enabled again.
    _recipe->sprite = Pick(_recipeRu, _recipeEn);
}

void RecipeSpriteLoc::Describe(Engine::Fields& field) {
    field("_recipe", _recipe);
    field("_recipeRu", _recipeRu);
    field("_recipeEn", _recipeEn);
}

void FadeScreenLocalization::OnEnable() {
    _fadeScreen->sprite = Pick(_screenRu, _screenEn);
}

void FadeScreenLocalization::Describe(Engine::Fields& field) {
    field("_fadeScreen", _fadeScreen);
    field("_screenRu", _screenRu);
    field("_screenEn", _screenEn);
}

void LocalizationTextLoading::OnStart() {
    label = node().Get<Engine::Text>();
    Show();
    // Added by hand for the whole life of the component, not just while it is enabled, so
    // OnDestroy has to remove it.
    LocalizationManager::OnLanguageLoaded.Add(this, &LocalizationTextLoading::Show);
}

void LocalizationTextLoading::OnDestroy() {
    LocalizationManager::OnLanguageLoaded.Remove(this, &LocalizationTextLoading::Show);
}

void LocalizationTextLoading::Show() {
    // Both the event and the timer call Show. Killing the pending retry keeps them from running
    // two chains of retries side by side.
    retry.Kill();
    if (LocalizationManager::localization_text()) {
        label->text = LocalizationManager::GetString("Loading", loadingText);
    } else {
        label->text = loadingText;
        // The real-time clock keeps the retries going whatever the game's time scale. Once the
        // texts exist no new one is set, so the chain ends.
        retry = Tween::DelayedCall(retrySeconds, Clock::Real, this, &LocalizationTextLoading::Show);
    }
}
