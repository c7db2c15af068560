/*
 * Keeps two sound tables, one for the chosen language and one for sounds shared by all languages,
 * and fills them from packages 0 and 1. Once the manifest callback arrives, the shared package is
 * requested first, then the detected language. target_lang changes as soon as a language is asked
 * for, while loaded_lang is the one in use, so the two differ during a switch. A failed switch
 * returns to the loaded language or, without one, to the main language. The progress view follows
 * OnTargetChanged to mark a running switch on its button.
 */
#include "bundles/localization_bundles.h"

#include "bundles/bundles_settings.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_base.h"

namespace Zelk::AssetBundles {

using Engine::SoundClip;
using SceneManagement::SceneLoaderBase;

LocalizationBundles::LocalizationBundles() {
    MainManifest::GetManifest({this, &LocalizationBundles::InitMainManifest});
}

void LocalizationBundles::InitMainManifest(Manifest manifest) {
    if (ManagedBundle* shared = BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle)) {
        shared->OnEachLoad({this, &LocalizationBundles::InitNonLanguage});
        // A package already in memory is not raised again, and would leave this storage without its sounds.
        if (shared->isLoaded()) InitNonLanguage(shared->loadedBundle());
        shared->WaitNetworkReachable(CurrentBundlesSettings().wait_network_for_sounds);
        shared->LoadOnZeroScene();
    }
    MainManifest::UpdateAvailableLanguagesList(manifest);
    InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

// Returns the language asked for, even while its package is still on the way; before any choice it
// detects one.
Language LocalizationBundles::GetLoadedLang() const {
    return target_lang != Language::None ? target_lang : Languages::DetectLanguage(true);
}

void LocalizationBundles::InitLanguage(Language required_lang) {
    // A repeated request is ignored, so a failed load must first put target_lang back, as
    // OnLanguagePackage does.
    if (required_lang == target_lang) return;
    ManagedBundle* entry = BundlesManager::GetBundle(BundlesManager::localizedBundle);
    if (target_lang != Language::None && entry) entry->AbortLoad();
    const Language main = Languages::GetMainLanguage();
    Language lang = required_lang;
    // Availability counts only once the manifest is loaded; until then the language is simply
    // tried. If French is missing, a loaded English stays. With nothing loaded the main language
    // is taken instead, and if that is the missing one, nothing is loaded.
    if (MainManifest::GetState() == MainManifest::State::Loaded && !Languages::IsAvailable(required_lang)) {
        if (loaded_lang != Language::None) {
            target_lang = loaded_lang;
            OnTargetChanged(loaded_lang);
            return;
        }
        if (required_lang == main) {
            Log::Error("{}Initialization language are skipped because {} bundles not found.", logTag,
                       Engine::EnumName(main));
            return;
        }
        lang = main;
    }
    target_lang = lang;
    OnTargetChanged(target_lang);
    // The target is already set and announced here; only the fetch is skipped, because the
    // language is loaded or there is no package entry.
    if (target_lang == loaded_lang || !entry) return;

    // Without a manifest, a language other than the main one is only a guess. It gets no retries
    // and no update prompt, so a failure leads quickly to the main language.
    const bool allow = MainManifest::GetState() == MainManifest::State::Loaded || target_lang == main;
    entry->SetTargetLang(target_lang);
    entry->OnNextLoad({this, &LocalizationBundles::OnLanguagePackage});
    entry->AllowRestartAfterError(allow ? 3 : 0);
    entry->AllowUpdateApp(allow);
    entry->WaitNetworkReachable(CurrentBundlesSettings().wait_network_for_sounds);
    entry->LoadOnZeroScene();
}

void LocalizationBundles::OnLanguagePackage(Package package) {
    if (package) {
        LoadAudioAsync(true, this).Load(package);
        return;
    }
    if (CurrentBundlesSettings().debug_mode) Log::Warning("{}InitLanguage failure - AssetBundle is null!", logTag);
    if (loaded_lang != Language::None) {
        // The language in use stays, and can be asked for again.
        target_lang = loaded_lang;
        return;
    }
    const Language main = Languages::GetMainLanguage();
    if (target_lang == main) {
        SetReadyLanguage(main, false);
    } else {
        // With None here, InitLanguage does not call AbortLoad on the entry that is reporting its
        // result right now.
        target_lang = Language::None;
        InitLanguage(main);
    }
}

void LocalizationBundles::InitNonLanguage(Package package) {
    if (!package) {
        Log::Error("{}InitNonLanguage failure - AssetBundle is null!", logTag);
        return;
    }
    LoadAudioAsync(false, this).Load(package);
}

std::vector<LocalizationBundles::Clip> LocalizationBundles::ReadClips(const Package& package) {
    std::vector<Clip> clips;
    for (const std::string& entry : package->Names()) {
        // Entries that are not sound clips, or cannot be read, are left out. The clip name drops
        // both folder and ending, so equal file names in two folders give equal clip names.
        if (!entry.ends_with(SoundClip::ending)) continue;
        const auto bytes = package->Read(entry);
        if (!bytes) continue;
        std::string name = entry.substr(entry.rfind('/') + 1);
        name.resize(name.size() - std::string_view(SoundClip::ending).size());
        clips.push_back(std::make_shared<SoundClip>(name, *bytes));
    }
    return clips;
}

void LocalizationBundles::LoadAudioAsync::Load(Package package) {
    // The members are copied to locals because callers use a temporary LoadAudioAsync, which is
    // gone before the routine resumes. The target language is noted now, since it may change while
    // the clips are read.
    LocalizationBundles* storage = handler;
    const bool into_language = localized;
    const Language for_lang = storage->target_lang;
    // In an editor run started outside scene 0 the clips are read at once instead of with the next
    // transition. For a language package this holds only while no language is loaded.
    if (Engine::Device::isEditor() && (!localized || storage->loaded_lang == Language::None) &&
        Engine::World::activeScene().buildIndex() != 0) {
        storage->BufferClips(localized, for_lang, ReadClips(package));
        return;
    }
    const Ref<LocalizationBundles> owner(storage);
    // Everything is passed as parameters, which the coroutine copies into its frame. Captures
    // would live in the lambda object, which is destroyed when Load returns.
    auto read = [](Ref<LocalizationBundles> owner, Package package, bool into_language, Language for_lang) -> Routine {
        co_await NextFrame();
        std::vector<Clip> clips = ReadClips(package);
        // The storage may have been destroyed during the wait, in which case the clips are
        // dropped.
        if (owner) owner->BufferClips(into_language, for_lang, std::move(clips));
    };
    std::make_shared<LoadableObject::LoadableEnumerator>(read(owner, package, into_language, for_lang),
                                                         package->name() + " sounds")
        ->LoadForNextScene();
}

void LocalizationBundles::BufferClips(bool localized, Language for_lang, std::vector<Clip> clips) {
    // Clips of an outdated choice are thrown away: if German is asked for while the French clips
    // are being read, the French ones must not fill the table.
    if (localized && for_lang != target_lang) return;
    SoundTable& table = localized ? language_sounds : nonlanguage_sounds;
    // The old table is cleared only when there are clips to put in its place.
    if (!clips.empty()) {
        table.clear();
        for (const Clip& clip : clips) AddSound(clip, table);
    } else {
        Log::Error("{}{} AssetBundle have no AudioClips", logTag, localized ? "Localized" : "Non-Localized");
    }
    if (localized) SetReadyLanguage(target_lang, true);
}

void LocalizationBundles::LanguageBundleFreeMemory() {
    language_sounds.clear();
    if (ManagedBundle* entry = BundlesManager::GetBundle(BundlesManager::localizedBundle)) entry->Unload(true);
    // From here InitLanguage no longer counts that language as loaded, nor falls back to it.
    loaded_lang = Language::None;
}

std::string LocalizationBundles::GetLangBundlePath(Language language) {
    if (language == Language::None) return "";
    const ManagedBundle* entry = BundlesManager::GetBundle(BundlesManager::localizedBundle);
    return entry ? entry->path.Path(language) : "";
}

void LanguageBundleProgress::Init() {
    BundleLoadingProgress::Init();
    langButton = node().Get<Localization::LangButton>();
    // Below the button only: its own image is the one that turns grey, and switching that off would hide the button.
    for (const Ref<Node>& child : node().children()) {
        // The first child that has an image wins, and a reference that is already set is kept; the
        // percent text follows the same rule.
        if (!progress) progress = child->GetInChildren<Engine::Image>();
        if (!percent) percent = child->GetInChildren<Engine::Text>();
    }
    if (progress) progress->node().SetActive(false);
}

void LanguageBundleProgress::OnStart() {
    // The storage may be of another type, and then there is no event to follow. OnDestroy removes
    // what is added here.
    if (auto* storage = dynamic_cast<LocalizationBundles*>(LocalizationManager::storage()))
        storage->OnTargetChanged.Add(this, &LanguageBundleProgress::OnTargetChanged);
}

void LanguageBundleProgress::OnDestroy() {
    if (auto* storage = dynamic_cast<LocalizationBundles*>(LocalizationManager::storage()))
        storage->OnTargetChanged.Remove(this, &LanguageBundleProgress::OnTargetChanged);
}

// Greys the button and shows the target's sprite in the progress image until OnDone restores both.
// Enabling the component lets its updates run again for the new load.
void LanguageBundleProgress::OnTargetChanged(Language target) {
    if (langButton && langButton->GetButtonImage()) langButton->GetButtonImage()->color = Engine::Color::gray;
    if (progress) {
        progress->node().SetActive(true);
        if (langButton) progress->sprite = langButton->GetLangSprite(target);
    }
    SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
    if (langButton && langButton->GetButtonImage()) langButton->GetButtonImage()->color = Engine::Color::white;
    if (progress) {
        progress->sprite = nullptr;
        progress->node().SetActive(false);
    }
}

}
