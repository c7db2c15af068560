#pragma once

#include "audio/audio_handler.h"
#include "audio/streams/audio_stream_container.h"
#include "engine/ui/rect_transform.h"

namespace Zelk::Audio {

/// The sound groups, the master volume, and the ways to ask for a sound. It sets itself up on first use.
/// Sounds are named as their files are, in any letter case.
class AudioControllerBase {
public:
    using Names = std::vector<std::string>;
    using Groups = std::vector<AudioStreamContainer*>;
    using Place = AudioHandler::Place;

    static constexpr char main_volume_settings_pref[] = "ZelkMainVolume";
    /// Among names, "||0.5" is half a second of silence.
    static constexpr std::string_view PAUSE = "||";

    /// Tells the group's name and the sound's of every clip as it starts, muted or not.
    static inline Engine::Event<const std::string&, const std::string&> OnSoundStarted;

    // Requests, which play once they are started.

    static AudioHandler Play(const std::string& snd_name, Place caller = Place::current());
    static AudioHandler Play(const Clip& clip, Place caller = Place::current());
    /// One after another; names that are not found are left out.
    static AudioHandler Play(const Names& names, Place caller = Place::current());
    static AudioHandler Play(std::initializer_list<std::string> names, Place caller = Place::current()) {
        return Play(Names(names), caller);
    }
    static AudioHandler Play(const std::vector<Clip>& clips, Place caller = Place::current());
    static AudioHandler PlayRandom(const Names& names, Place caller = Place::current());
    static AudioHandler PlayRandom(std::initializer_list<std::string> names, Place caller = Place::current()) {
        return PlayRandom(Names(names), caller);
    }
    static AudioHandler PlayRandom(const std::vector<Clip>& clips, Place caller = Place::current());

    // These start at once. What is playing already plays on, and is not doubled.

    static PlayingSound PlayMusic(const std::string& snd_name, float volume = 1, bool loop = true);
    static PlayingSound PlayMusic(const Clip& clip, float volume = 1, bool loop = true);
    static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1, bool loop = false);

    static Clip GetSound(const std::string& snd_name);
    static bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false);
    /// Stops it in every group, and answers how many sounds that was.
    static int StopSound(const std::string& snd_name, float fade_duration = 0);
    static void Release(bool leave_music = false);
    static void ReleaseLeaveMusic();

    // The master volume and pause.

    static float GetVolume();
    static void SetVolume(float volume, bool save_prefs = false);
    static bool IsMuted() { return GetVolume() == 0; }
    static void Mute(bool main_mute, bool save_prefs = false) { SetVolume(main_mute ? 0 : 1, save_prefs); }
    static bool IsPaused();
    static void Pause(bool pause);

    // The groups.

    /// Throws when the settings have no such group.
    static AudioStreamContainer& GetGroup(int index);
    static Groups GetGroups();
    static Groups GetGroups(bool music_like);
    static void SetSoundsVolume(float volume, bool save_prefs = false);
    static void SetMusicVolume(float volume, bool save_prefs = false);
    static void MuteAllStreams(bool mute, bool save_prefs = false);
    static void EnableSounds(bool enable, bool save_prefs = false) { MuteAllStreams(!enable, save_prefs); }
    /// Whether anything at all can be heard.
    static bool IsEnabledSounds();

    // Transitions. From the covering of the screen until the next scene is half loaded, requests are refused.

    static bool IsValidPlay();
    static void OnSceneTransitionStart();
    static void OnSceneLoadProgressChange(float percent);
    static void ReleaseOnChangeScene(bool enabled);

    /// The developers' menu's switch for the music.
    static void AddMuteMusicToHiddenMenu(const Ref<Engine::RectTransform>& parent);

    /// What is not an error is written only with the audio debug setting on.
    static void LogMessage(const std::string& msg, bool error = false);
    static std::string logTag();

private:
    struct State;
    static State& state();
};

}
