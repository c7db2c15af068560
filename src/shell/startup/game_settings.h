/*
 * A static front that holds no setting itself: volumes and muting belong to the audio groups,
 * vibration to Vibration and the language to LocalizationManager. The getters ask those owners
 * each time, so there is no copy here to fall out of step. Music and effects have separate volumes
 * but a common mute, so switching either one switches both.
 */
#pragma once

#include "audio/audio_controller.h"
#include "audio/vibration.h"
#include "framework/localization/localization_manager.h"

/// The player's settings in one place. Whatever is set here is stored.
class GameSettings {
public:
    /// Takes subscriptions, and keeps none.
    struct SilentEvent {
        void Add(const Engine::Delegate<bool>&) const {}
        void Remove(const Engine::Delegate<bool>&) const {}
    };

    static float GetMusicVol() { return music().Volume(); }
    static void SetMusicVol(float volume) { music().SetVolume(volume, true); }
    static float GetSoundsVol() { return sounds().Volume(); }
    static void SetSoundsVol(float volume) { sounds().SetVolume(volume, true); }

    // Sounds and music share one switch.
    static bool IsSoundsEnabled() { return !sounds().IsMuted(); }
    static bool IsMusicEnabled() { return IsSoundsEnabled(); }
    // The flag is turned round, since the controller is told whether to mute: EnableSounds(false)
    // passes true.
    static void EnableSounds(bool enable) { AudioController::MuteAllStreams(!enable, true); }
    static void EnableMusic(bool enable) { EnableSounds(enable); }

    static bool IsVibroEnabled() { return Zelk::Vibration::IsEnabled(); }
    static void EnableVibro(bool enable) { Zelk::Vibration::SetEnabled(enable, true); }

    static Language GetCurrentLang() { return Zelk::LocalizationManager::GetLanguage(); }
    /// Has no effect: the language is changed through `Languages`.
    static void SetCurrentLang(Language) {}

    // The volume and vibration events are the owners' own, returned by reference, so a handler
    // added here also hears changes made without this class.
    static Engine::Event<float>& OnMusicVolumeChanged() { return music().OnGroupVolumeChanged; }
    static Engine::Event<float>& OnSoundsVolumeChanged() { return sounds().OnGroupVolumeChanged; }
    static Engine::Event<bool>& OnVibroEnabled() { return Zelk::Vibration::OnVibroEnabled; }
    static SilentEvent OnSoundsEnabled() { return {}; }
    static SilentEvent OnMusicEnabled() { return {}; }

private:
    static Zelk::Audio::AudioStreamContainer& music() { return AudioController::GetGroup(StreamGroup::MUSIC); }
    static Zelk::Audio::AudioStreamContainer& sounds() { return AudioController::GetGroup(StreamGroup::FX); }
};
