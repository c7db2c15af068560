/*
 * Decides when the request for a rating may appear, shows and hides it, and turns the answers into
 * stored counters. All of it works on one shared State, whose first use loads the texts and voices
 * and subscribes the handlers to the events of the dialog's parts. A star sets the positive flag,
 * and a positive one also starts a delayed rating. Rating and closing both cancel that delay, add
 * to one counter, hide the dialog and only then raise OnCloseDialogue.
 */
#include "rateme/rate_me_module.h"

#include "audio/audio_controller_base.h"
#include "engine/platform/preferences.h"
#include "engine/sound/sound_clip.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/store/const_settings.h"
#include "framework/utils/text.h"
#include "rateme/rate_me_components.h"

namespace RateMePlugin {

using Engine::Preferences;

namespace {

std::string Tag() {
    return "RateMeDialogue: ";
}

std::optional<Language> LanguageNamed(std::string_view name) {
    return Engine::ParseEnum<Language>(name);
}

bool OnAPlatformThatRates() {
    return Engine::Device::isMobile() || Engine::Device::isEditor();
}

}

std::string LocalisedData::ToString() const {
    return fmt::format("[audio = {}], [txt = {}]", audio ? audio->name() : "null", txt);
}

// The three counters carry over from earlier runs through the preferences; the other fields start
// from their defaults each time.
RateMeModule::State::State()
    : closed_val(Preferences::GetInt(closed_var)), negative_val(Preferences::GetInt(negative_var)),
      positive_val(Preferences::GetInt(positive_var)) {}

// The lambda initialises a static, so it runs once and each event gets its handler a single time.
// The loaders take the State as a parameter because a call to state() from inside them would
// re-enter this same initialisation.
RateMeModule::State& RateMeModule::state() {
    static State* made = [] {
        static State loaded;
        LoadTexts(loaded);
        LoadVoices(loaded);
        StarScript::OnStarClicked.Add(&RateMeModule::OnStarClicked);
        RateButtonScript::OnRateClicked.Add(&RateMeModule::OnRateClicked);
        CloseButton::OnClose.Add(&RateMeModule::OnClosed);
        return &loaded;
    }();
    return *made;
}

// Each line is split at its first colon, so the text may hold more of them: "English:Rate: now"
// gives "Rate: now". A later line for the same language replaces the earlier text.
void RateMeModule::LoadTexts(State& into) {
    const auto text = Engine::Resources::LoadText(textResource);
    if (!text) return;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        // Either character ends a line, so "\r\n" leaves an empty line between two real ones; it
        // has no colon and is skipped below.
        rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) continue;
        if (const auto lang = LanguageNamed(line.substr(0, colon)))
            into.localised_data[*lang].txt = std::string(line.substr(colon + 1));
    }
}

void RateMeModule::LoadVoices(State& into) {
    for (const Zelk::Audio::Clip& clip : Engine::SoundClip::LoadFolder(resourceFolder)) {
        const std::string& name = clip->name();
        const std::size_t split = name.find('_');
        if (split == std::string::npos || name.substr(0, split) != clip_prefix) continue;
        // The language is the second part of the name: both "rateme_English" and
        // "rateme_English_2" give "English". Without a second underscore the length is far too
        // large, and substr cuts it at the end of the name.
        const std::string second = name.substr(split + 1, name.find('_', split + 1) - split - 1);
        if (const auto lang = LanguageNamed(second)) into.localised_data[*lang].audio = clip;
    }
}

// Answers whether the request was carried out. With `forse` the interval, the connection and the
// earlier answers are ignored, but not the platform. Showing with `load_scene` only records the
// state, and bringing up the scene is left to the caller.
bool RateMeModule::ShowDialogue(bool show, bool forse, bool load_scene) {
    State& s = state();
    if (!OnAPlatformThatRates()) return false;
    if (show && !forse && !CanShow(Time::now())) return false;
    if (show) s.positive = false;
    // Must run before is_shown changes, since it asks about the dialog as it was. Closing at time
    // 100 with the default interval of 60 sets 160, and CanShow then wants a later time than that.
    if (IsVisible()) s.last_time = Time::now() + s.time_interval;

    if (show) {
        s.is_shown = load_scene ? DialogState::ShowOnScene : DialogState::ShowTemplate;
        if (!load_scene) ActivateTemplate(true);
        return true;
    }
    const DialogState previous = std::exchange(s.is_shown, DialogState::Hided);
    // Without a template on screen there is only the voice to stop. A template that was shown is
    // still hidden below, even when `load_scene` is true, as it is when the answers close the
    // dialog.
    if (previous == DialogState::ShowOnScene || (previous != DialogState::ShowTemplate && load_scene)) {
        PlaySound(false);
        return true;
    }
    ActivateTemplate(false);
    PlaySound(false);
    return true;
}

// The panel is made on the first showing and reused in later scenes; hiding before that has
// nothing to do.
void RateMeModule::ActivateTemplate(bool active) {
    State& s = state();
    if (!s.rate_me_panel) {
        if (!active) return;
        const Ref<Node> original = Engine::Resources::LoadTemplate(templateResource);
        if (!original) {
            Log::Error("{}the template {} is missing", Tag(), templateResource);
            return;
        }
        s.rate_me_panel = original->Instantiate();
        s.rate_me_panel->SetActive(false);
        s.rate_me_panel->KeepAcrossScenes();
    }
    s.rate_me_panel->SetActive(active);
}

void RateMeModule::PlaySound(bool play) {
    State& s = state();
    if (!play) {
        s.playing_sound.Stop();
        return;
    }
    if (const Zelk::Audio::Clip clip = GetLocalisedAudio())
        s.playing_sound = Zelk::Audio::AudioControllerBase::Play(std::vector{clip}).Group(1).Start();
}

// Ukrainian and Belarusian fall back to Russian first, and whatever is still lacking to English.
// English is returned even when it has no entry, so callers must still check their lookup.
Language RateMeModule::GetLang() {
    Language lang = Languages::GetLanguage();
    if (!IsLangAvailable(lang) && (lang == Language::Ukrainian || lang == Language::Belarusian))
        lang = Language::Russian;
    return IsLangAvailable(lang) ? lang : Language::English;
}

std::string RateMeModule::GetLocalisedText() {
    const auto found = state().localised_data.find(GetLang());
    return found == state().localised_data.end() ? "" : found->second.txt;
}

// A language can have a text and no voice, in which case the English voice is used. The result may
// be null, which PlaySound checks.
Zelk::Audio::Clip RateMeModule::GetLocalisedAudio() {
    const auto& data = state().localised_data;
    if (const auto found = data.find(GetLang()); found != data.end() && found->second.audio) return found->second.audio;
    const auto english = data.find(Language::English);
    return english == data.end() ? nullptr : english->second.audio;
}

// Either a text or a voice is enough to make an entry, so an available language may lack one of
// the two.
bool RateMeModule::IsLangAvailable(Language lang) {
    return state().localised_data.contains(lang);
}

bool RateMeModule::IsVisible() {
    return state().is_shown != DialogState::Hided;
}

// One positive answer, two negative ones or three closings make this false for good; one negative
// and two closings together still pass.
bool RateMeModule::IsValidEvaluation() {
    const State& s = state();
    return s.positive_val <= 0 && s.negative_val <= 1 && s.closed_val < closed_limit;
}

bool RateMeModule::CanShow(float t) {
    return IsOnline() && t > state().last_time && IsValidEvaluation();
}

void RateMeModule::SetInterval(float delay) {
    state().time_interval = delay;
}

void RateMeModule::SetIntervalNotScene(float delay) {
    state().time_interval = delay;
}

bool RateMeModule::IsOnline() {
    return Engine::Device::isOnline();
}

void RateMeModule::RateApplication() {
    const std::string link = Zelk::ConstSettings::GetApplicationMarketURL();
    if (link.size() < 2) return Log::Error("{}package_name is empty", Tag());
    Log::Info("{}open URL={}", Tag(), link);
    Engine::Device::OpenUrl(link);
}

bool RateMeModule::positive() {
    return state().positive;
}

void RateMeModule::SetPositive(bool value) {
    state().positive = value;
}

// The counter is a field of the State, raised in place so that memory and preferences hold the
// same number.
void RateMeModule::Store(const char* key, int& counter) {
    Preferences::SetInt(key, ++counter);
    Zelk::NextFrameCall::SavePrefs();
}

// The state's handle is emptied as the old one is passed on, so isRatingPending no longer sees the
// stopped routine.
void RateMeModule::StopPendingRating() {
    Zelk::CoroutineHandler::Stop(std::exchange(state().d_rate, {}));
}

void RateMeModule::OnStarClicked(bool positive, float /*x*/) {
    State& s = state();
    s.positive = positive;
    if (!positive) return;
    StopPendingRating();
    // The previous wait was stopped just above, so several quick positive stars lead to one
    // rating, a second after the last.
    s.d_rate = Zelk::CoroutineHandler::Start(Engine::Seconds(ratingDelay), &RateMeModule::OnRateClicked, false);
}

void RateMeModule::OnRateClicked() {
    State& s = state();
    StopPendingRating();
    const bool answer = s.positive;
    if (answer) {
        Store(positive_var, s.positive_val);
        RateApplication();
    } else {
        Store(negative_var, s.negative_val);
    }
    // Hidden before the event is raised, so listeners already find IsVisible false.
    ShowDialogue(false, false, true);
    OnCloseDialogue.Invoke(answer);
}

// Closing after a positive star counts as rating, so closed_val grows only when the flag is not
// set.
void RateMeModule::OnClosed() {
    State& s = state();
    if (s.positive) return OnRateClicked();
    // A rating still pending from an earlier positive star must not count this showing a second time.
    StopPendingRating();
    Store(closed_var, s.closed_val);
    ShowDialogue(false, false, true);
    OnCloseDialogue.Invoke(false);
}

}
