/*
 * Gives game code short static calls over the groups and requests of AudioControllerBase. Calls
 * that take a StreamGroup turn it into an index through GetGroup and then act on that one group,
 * while the inherited forms without a group act on all of them. PlaySound comes in two families:
 * without a source it returns a PlayingSound to steer, and with one it returns a duration.
 * SpecialAudioController narrows the playing calls to one language. The aliases at the end let
 * callers leave out the namespaces.
 */
#pragma once

// What game code includes to play sounds.

#include "audio/audio_controller_base.h"

namespace Zelk {

/// The game's one-call ways to play and steer sounds.
class AudioController : public Audio::AudioControllerBase {
public:
    using Clip = Audio::Clip;
    using PlayingSound = Audio::PlayingSound;
    using Source = Ref<Engine::AudioSource>;
    using enum StreamGroup;

    using AudioControllerBase::GetGroup;
    using AudioControllerBase::IsSoundPlaying;
    using AudioControllerBase::Release;
    using AudioControllerBase::StopSound;

    // Volume 1 and no loop are the defaults throughout, and FX is the group unless a form says
    // otherwise.
    static PlayingSound PlaySound(const std::string& snd_name, StreamGroup group = FX, float volume_override = 1,
                                  bool loop = false);
    static PlayingSound PlaySound(const Clip& clip, StreamGroup group = FX, float volume_override = 1,
                                  bool loop = false);
    // Clips play as one request, with intervals given clip by clip rather than as one number.
    static PlayingSound PlaySound(const std::vector<Clip>& clips, StreamGroup group = FX,
                                  const std::vector<float>& intervals = {}, float volume_override = 1,
                                  bool loop = false);
    /// `interval` is added to the pause before each sound.
    static PlayingSound PlaySound(const Names& names, StreamGroup group = FX, float interval = 0,
                                  float volume_override = 1, bool loop = false);

    // The same on the caller's own source. These answer the seconds that the sound will take.

    static float PlaySound(const std::string& snd_name, const Source& custom_src, StreamGroup group = FX,
                           float volume_override = 1, bool loop = false, float pitch = 1, Action on_complete = nullptr);
    // The group has no default here, unlike in the other forms with a source, so it must be named.
    static float PlaySound(const Clip& clip, const Source& custom_src, StreamGroup group, float volume_override = 1,
                           bool loop = false, float pitch = 1, Action on_complete = nullptr);
    static float PlaySound(const std::vector<Clip>& clips, const Source& custom_src, StreamGroup group = FX,
                           const std::vector<float>& intervals = {}, float volume_override = 1, bool loop = false,
                           float pitch = 1, Action on_complete = nullptr);
    // The interval works as in the form without a source: one number, applied to every name.
    static float PlaySound(const Names& names, const Source& custom_src, StreamGroup group = FX, float interval = 0,
                           float volume_override = 1, bool loop = false, float pitch = 1, Action on_complete = nullptr);

    // The cast picks the base's overload that takes an index; without it this function would call
    // itself without end. The enum's values must therefore match the order of the groups in the
    // settings.
    static Audio::AudioStreamContainer& GetGroup(StreamGroup group) { return GetGroup(int(group)); }
    // Stops the sound in this group alone, where the inherited overload goes through every group.
    // The base's using declarations above keep those overloads visible beside the ones declared
    // here.
    static int StopSound(const std::string& snd_name, StreamGroup group) { return GetGroup(group).StopSound(snd_name); }
    static bool IsSoundPlaying(const std::string& snd_name, StreamGroup group) {
        return GetGroup(group).IsSoundPlaying(snd_name);
    }
    // Releases one group, music or not; the inherited overload takes a flag that spares the music.
    static void Release(StreamGroup group) { GetGroup(group).Release(); }

    static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
    static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
    /// These volumes are not stored.
    static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume); }
    // The same call with its arguments the other way round.
    static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
    // Picks by kind instead of by group: true for the music-like groups, false for the rest.
    static void SetStreamsVolume(float volume, bool is_music);

    // A true param mutes. EnableMusic therefore turns its own flag round: EnableMusic(false) mutes
    // MUSIC and stores that.
    static void MuteStreams(StreamGroup group, bool param, bool save_settings = false) {
        GetGroup(group).Mute(param, save_settings);
    }
    /// Stored.
    static void EnableMusic(bool param) { MuteStreams(MUSIC, !param, true); }
};

}

namespace Extensions {

/// For what is recorded only in Russian: in any other language these play nothing and answer an empty handle, so
/// that a speaker can follow the line in every language alike.
class SpecialAudioController : public Zelk::AudioController {
public:
    // Declaring PlaySound here hides all the inherited overloads of that name, so the forms for
    // lists and for a caller's own source cannot be called through this class without naming the
    // base.
    static PlayingSound PlaySound(const std::string& snd_name, Zelk::StreamGroup streamGroup = FX,
                                  float volume_override = 1, bool loop = false);
    static PlayingSound PlaySound(const Clip& clip, Zelk::StreamGroup streamGroup = FX, float volume_override = 1,
                                  bool loop = false);
    // Inherited calls that are not redeclared here, such as Play and PlayMusic, do not check the
    // language.
    static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1, bool loop = false);
};

}

using Extensions::SpecialAudioController;
using Zelk::AudioController;
using Zelk::StreamGroup;
using Zelk::Audio::AudioControllerBase;
using Zelk::Audio::PlayingSound;
