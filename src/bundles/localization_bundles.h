#pragma once

#include "bundles/bundle_views.h"
#include "bundles/main_manifest.h"
#include "framework/localization/lang_button.h"
#include "framework/localization/localization_storage.h"

namespace Zelk::AssetBundles {

/// Language sounds from content packages: the shared ones from package 1, the language's own from package 0.
class LocalizationBundles final : public Localization::LocalizationStorage {
public:
    /// Reads the clips of one package into one of the tables.
    class LoadAudioAsync {
    public:
        LoadAudioAsync(bool localized, LocalizationBundles* handler) : localized(localized), handler(handler) {}
        void Load(Package package);

        bool localized;
        LocalizationBundles* handler;
    };

    Engine::Event<Language> OnTargetChanged;
    Language target_lang = Language::None;

    LocalizationBundles();

    void InitLanguage() override {}
    void InitLanguage(Language required_lang) override;
    Language GetLoadedLang() const override;
    bool IsLanguageReady() const override { return target_lang == loaded_lang && loaded_lang != Language::None; }

    void LanguageBundleFreeMemory();
    static std::string GetLangBundlePath(Language language);

private:
    void InitMainManifest(Manifest manifest);
    void OnLanguagePackage(Package package);
    void InitNonLanguage(Package package);
    /// The clips of a language that is no longer the target are dropped.
    void BufferClips(bool localized, Language for_lang, std::vector<Clip> clips);
    static std::vector<Clip> ReadClips(const Package& package);
};

/// On a language button: greys it and shows the language package's progress while a switch waits for it.
class LanguageBundleProgress final : public BundleLoadingProgress {
public:
    Ref<Localization::LangButton> langButton;

    void Init() override;
    void OnDone() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnTargetChanged(Language target);
};

}
