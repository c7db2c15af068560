/*
 * Shows the current language as a flag and a caption, and can fill a node with one toggle for each
 * language that has a flag. Sprites are matched to languages by name, and ParseIcons keeps the
 * result as an index that the lookups go through. A toggle that is switched on passes its language
 * to Languages::SetLanguage; the button itself changes only when OnLanguageLoaded is raised.
 */
#include "framework/localization/lang_button.h"

#include "framework/localization/localization_manager.h"
#include "framework/utils/text.h"

namespace Zelk::Localization {

namespace {

Language LanguageOf(const Engine::Sprite& flag) {
    return Utils::ToEnum(flag.name(), Language::None);
}

}

// The index holds positions, so it must be rebuilt whenever lang_array changes. Empty slots are
// passed over, and of two flags for the same language the later one wins.
void LangButton::ParseIcons() {
    lang_icons.clear();
    for (std::size_t i = 0; i < lang_array.size(); ++i) {
        if (!lang_array[i]) continue;
        if (const Language lang = LanguageOf(*lang_array[i]); lang != Language::None)
            lang_icons[lang] = i;
        else
            Log::Info("LangButton: Key are not language {}", lang_array[i]->name());
    }
}

Asset<Engine::Sprite> LangButton::GetLangSprite(Language lang) const {
    if (const auto found = lang_icons.find(lang); found != lang_icons.end()) return lang_array.at(found->second);
    Log::Error("No language icon for {}", Engine::EnumName(lang));
    return nullptr;
}

void LangButton::SetSprite(Language lang) {
    // Without a flag for the language the previous image stays, while the caption still changes.
    if (auto flag = GetLangSprite(lang)) img->sprite = std::move(flag);
    if (language_text) language_text->text = GetLangText(lang);
}

std::string LangButton::GetLangText(Language lang) {
    switch (lang) {
    case Language::Belarusian: return "Мова: Беларуская";
    case Language::Catalan: return "Idioma: català";
    case Language::Chinese: return "语言中文";
    case Language::Czech: return "Jazyk: čeština";
    case Language::Danish: return "Sprog: dansk";
    case Language::Dutch: return "Taal: Nederlands";
    case Language::Finnish: return "Suomalainen";
    case Language::French: return "Langue: Française";
    case Language::German: return "Sprache: Deutsche";
    case Language::Greek: return "ελληνική γλώσσα";
    case Language::Indonesian: return "Bahasa: Indonesia";
    case Language::Italian: return "lingua italiana";
    case Language::Japanese: return "日本語";
    case Language::Korean: return "언어 한국어";
    case Language::Norwegian: return "Norsk språk";
    case Language::Polish: return "Język: Polski";
    case Language::Portuguese: return "Idioma: Portugues";
    case Language::Romanian: return "limba română";
    case Language::Russian: return "Язык: Русский";
    case Language::Spanish: return "Lengua: Española";
    case Language::Turkish: return "Dil Türkçe";
    case Language::Ukrainian: return "Мова: Українська";
    case Language::Vietnamese: return "Tiếng việt";
    case Language::Hindi: return "भाषा हिंदी";
    // Languages without a caption of their own, English among them, get their enum name:
    // "Language: English".
    default: return "Language: " + Engine::EnumName(lang);
    }
}

void LangButton::SpawnToggles() {
    if (!toggles_parrent || !toggle_template) return;
    // SpawnToggles is also offered through Describe, so it may run before OnCreate has built the
    // index.
    if (lang_icons.empty()) ParseIcons();
    for (const Ref<Node>& old : toggles_parrent->children()) old->Destroy();

    std::set<Language> spawned;
    for (const auto& flag : lang_array) {
        const Language lang = flag ? LanguageOf(*flag) : Language::None;
        // The index never contains None, which rules out empty slots and unknown names. The set
        // stops a second toggle for a repeated language: with two French flags, the one toggle
        // takes the place of the first but shows the second, as the index does.
        if (lang_icons.contains(lang) && spawned.insert(lang).second) SpawnToggle(lang, GetLangSprite(lang));
    }
}

void LangButton::SpawnToggle(Language lang, const Asset<Engine::Sprite>& flag) {
    // Made under a node that is off: a toggle that woke before it had its language would hide itself.
    const Ref<Node> cradle = Node::Create("Cradle");
    cradle->SetActive(false);
    const Ref<Node> copy = toggle_template->Instantiate(cradle);
    copy->name = Engine::EnumName(lang);
    copy->SetLocalScale(1.f);

    // A template without a Toggle is still copied and placed, but gets neither flag nor language.
    if (const auto toggle = copy->Get<Engine::Toggle>()) {
        if (const auto image = toggle->targetGraphic.As<Engine::Image>()) image->sprite = flag;
        if (const auto langToggle = copy->Get<LangToggle>()) langToggle->lang = lang;
        if (const auto group = toggles_parrent->Get<Engine::ToggleGroup>()) toggle->group = group;
    }
    // The copy can wake from here on, so everything LangToggle::OnCreate reads has to be set
    // above. Keeping the local pose preserves the scale of 1.
    copy->SetParent(toggles_parrent, Engine::Keep::LocalPose);
    // Only after the copy has moved out, or it would be destroyed along with its parent.
    cradle->DestroyNow();
}

void LangButton::Describe(Engine::Fields& field) {
    field("lang_array", lang_array);
    field("parentSettings", parentSettings);
    field("toggles_parrent", toggles_parrent);
    field("toggle_template", toggle_template);
    field("language_text", language_text);
    field.Method("SpawnAllToggles", this, &LangButton::SpawnToggles);
}

void LangButton::OnCreate() {
    // One language or none leaves nothing to choose.
    if (parentSettings && Languages::available_languages().size() <= 1) parentSettings->SetActive(false);
    // SetSprite writes through this reference, so it has to be found before OnEnable runs.
    img = node().Get<Engine::Image>();
    ParseIcons();
}

void LangButton::OnEnable() {
    // The event tells only of later loads, so the language already in use is shown at once.
    SetSprite(LocalizationManager::GetLanguage());
    Listen(LocalizationManager::OnLanguageLoaded, &LangButton::SetSprite);
}

void LangToggle::OnValueChanged(bool on) {
    // Changes before OnEnable are part of setting up, not a choice. Switching off is ignored too,
    // since the toggle that goes on carries the new language.
    if (initialized && on) Languages::SetLanguage(lang);
}

void LangToggle::Describe(Engine::Fields& field) {
    ToggleButton::Describe(field);
    field("lang", lang);
}

void LangToggle::OnCreate() {
    // The base class is set up only for a language on offer.
    if (Languages::IsAvailable(lang))
        ToggleButton::OnCreate();
    else
        node().SetActive(false);
}

void LangToggle::OnStart() {
    if (LocalizationManager::GetLanguage() == lang) SetToggle(true);
}

}
