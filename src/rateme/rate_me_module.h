#pragma once

#include "audio/playing_sound.h"
#include "engine/routine/routine.h"
#include "framework/localization/languages.h"
#include "framework/runtime/safe_event.h"

#include <map>

namespace RateMePlugin {

enum class DialogState { Hided = 0, ShowOnScene = 1, ShowTemplate = 2 };

/// The text and the voice of the request in one language.
struct LocalisedData {
    Zelk::Audio::Clip audio;
    std::string txt;

    std::string ToString() const;
};

/// Asks the parent for a rating, and counts the answers on this device.
class RateMeModule {
public:
    static constexpr const char* closed_var = "RateMeModule:closed";
    static constexpr const char* negative_var = "RateMeModule:negative";
    static constexpr const char* positive_var = "RateMeModule:positive";
    static constexpr int negative_limit = 2;
    static constexpr int closed_limit = 3;
    static constexpr const char* clip_prefix = "rateme";
    static constexpr const char* resourceFolder = "RateMeModuleRes/";
    static constexpr const char* textResource = "RateMeModuleRes/RateMeText";
    static constexpr const char* templateResource = "RateMeModuleRes/RateMeCanvas";
    /// Of a positive star, before it rates by itself.
    static constexpr float ratingDelay = 1;

    /// Raised with whether the answer was positive.
    static inline Zelk::SafeEvent<bool> OnCloseDialogue;

    static bool ShowDialogue(bool show, bool forse, bool load_scene);
    static void PlaySound(bool play);

    static Language GetLang();
    static std::string GetLocalisedText();
    static Zelk::Audio::Clip GetLocalisedAudio();
    static bool IsLangAvailable(Language lang);
    static bool IsVisible();
    static bool IsValidEvaluation();
    static bool CanShow(float t);
    static void SetInterval(float delay);
    static void SetIntervalNotScene(float delay);
    static bool IsOnline();
    static void RateApplication();

    /// Of the last star chosen, or of a rate button that ignores stars.
    static bool positive();
    static void SetPositive(bool value);
    static int closed_val() { return state().closed_val; }
    static int negative_val() { return state().negative_val; }
    static int positive_val() { return state().positive_val; }
    static DialogState is_shown() { return state().is_shown; }
    static bool isRatingPending() { return state().d_rate.isRunning(); }

    // The answers, heard from the dialog's parts.
    static void OnStarClicked(bool positive, float x);
    static void OnRateClicked();
    static void OnClosed();

private:
    struct State {
        State();

        int closed_val = 0;
        int negative_val = 0;
        int positive_val = 0;
        float time_interval = 60;
        float last_time = 0;
        DialogState is_shown = DialogState::Hided;
        bool positive = false;
        Zelk::Audio::PlayingSound playing_sound = Zelk::Audio::PlayingSound::Empty;
        std::map<Language, LocalisedData> localised_data;
        Engine::RoutineHandle d_rate;
        Ref<Node> rate_me_panel;
    };

    /// Made on first use.
    static State& state();
    static void LoadTexts(State& into);
    static void LoadVoices(State& into);
    static void Store(const char* key, int& counter);
    static void ActivateTemplate(bool active);
    static void StopPendingRating();
};

}
