/*
 * Keeps the sound groups, the master volume and pause, and the rule on when sounds may start. The
 * groups and the valid_play flag live in one State, which state() builds on first use from the
 * settings and stored volume; the master volume and pause live in AudioListener. Calls for all
 * sounds walk the list from GetGroups. Events of the scene loader clear and set the flag, and
 * IsValidPlay reads it.
 */
#include "audio/audio_controller_base.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/sound/audio_listener.h"
#include "framework/ads/ads_interop.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/settings/zelk_settings.h"
#include "framework/views/canvas_constructor.h"

namespace Zelk::Audio {

namespace {

using ADS::Core::AdsInterop;
using Engine::AudioListener;
using SceneManagement::SceneLoaderBase;

/// Below this master volume ads are told to keep quiet too.
constexpr float silentVolume = 0.01f;
// Compared strictly: a progress of exactly 0.5 still refuses, 0.51 allows.
constexpr float progressThatAllowsPlay = 0.5f;

}

struct AudioControllerBase::State {
    // Held by pointer, so the addresses that GetGroup and GetGroups hand out stay good while the
    // list grows.
    std::vector<std::unique_ptr<AudioStreamContainer>> groups;
    bool valid_play = true;
};

AudioControllerBase::State& AudioControllerBase::state() {
    // Not built by its initialiser: those who hear of the mute below may call straight back.
    static std::optional<State> state;
    if (state) return *state;
    // From here on a call that comes back in gets this same object instead of starting a second
    // set-up.
    state.emplace();

    AudioListener::SetVolume(Engine::Preferences::GetFloat(main_volume_settings_pref, 1));
    AudioListener::SetPaused(false);
    for (const AudioGroupSettings& settings : ZelkSettings::settings().audio_groups) {
        // The size before the push is the new group's index, so the first is named for 0, the next
        // for 1, matching GetGroup.
        const std::string name = AudioGroupSettings::GetDefaultNameGroup(int(state->groups.size()));
        state->groups.push_back(std::make_unique<AudioStreamContainer>(settings, name));
    }
    // Comes after the groups are made, so whoever calls back from here finds them all. A stored
    // volume of 0.005 mutes the ads, 0.5 does not.
    AdsInterop::SetMuteSounds(AudioListener::volume() < silentVolume);
    SceneLoaderBase::OnScreenObscured.Add(&OnSceneTransitionStart);
    SceneLoaderBase::OnLoadProgressChange.Add(&OnSceneLoadProgressChange);
    return *state;
}

bool AudioControllerBase::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
    return std::ranges::any_of(GetGroups(), [&](const AudioStreamContainer* group) {
        return group->IsSoundPlaying(snd_name, searchInWholeSequence);
    });
}

int AudioControllerBase::StopSound(const std::string& snd_name, float fade_duration) {
    int count = 0;
    // Goes on past the first match, since the same sound may be playing in several groups.
    for (AudioStreamContainer* group : GetGroups()) count += group->StopSound(snd_name, fade_duration);
    return count;
}

void AudioControllerBase::Release(bool leave_music) {
    // Leaving the music means releasing only the groups that are not music-like.
    for (AudioStreamContainer* group : leave_music ? GetGroups(false) : GetGroups()) group->Release();
}

void AudioControllerBase::ReleaseLeaveMusic() {
    Release(true);
}

float AudioControllerBase::GetVolume() {
    state();
    return AudioListener::volume();
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    // Set-up must run first: it loads the stored volume, and if it ran later it would overwrite
    // the one set here.
    state();
    AudioListener::SetVolume(volume);
    // Without save_prefs the ads keep their earlier mute state, whatever the new volume.
    if (!save_prefs) return;
    Engine::Preferences::SetFloat(main_volume_settings_pref, volume);
    AdsInterop::SetMuteSounds(volume < silentVolume);
}

bool AudioControllerBase::IsPaused() {
    state();
    return AudioListener::isPaused();
}

void AudioControllerBase::Pause(bool pause) {
    // Set-up lifts the pause, so it has to be over before one is set.
    state();
    AudioListener::SetPaused(pause);
}

AudioStreamContainer& AudioControllerBase::GetGroup(int index) {
    // A negative index turns into a huge one and throws like any other that is out of range.
    return *state().groups.at(std::size_t(index));
}

AudioControllerBase::Groups AudioControllerBase::GetGroups() {
    Groups groups;
    for (const auto& group : state().groups) groups.push_back(group.get());
    return groups;
}

// Keeps the groups whose kind matches the flag: true for music-like ones, false for the others.
AudioControllerBase::Groups AudioControllerBase::GetGroups(bool music_like) {
    Groups groups = GetGroups();
    std::erase_if(groups, [=](const AudioStreamContainer* group) { return group->IsMusicLike() != music_like; });
    return groups;
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (AudioStreamContainer* group : GetGroups()) group->Mute(mute, save_prefs);
}

bool AudioControllerBase::IsEnabledSounds() {
    // One unmuted group is enough, provided the master volume is not 0. With no groups at all the
    // answer is false, as all_of holds for an empty list.
    return !IsMuted() && !std::ranges::all_of(GetGroups(), &AudioStreamContainer::IsMuted);
}

bool AudioControllerBase::IsValidPlay() {
    bool& valid_play = state().valid_play;
    // Once no level is loading the flag is put right here, so a load that never reported enough
    // progress cannot block sounds for good.
    if (!SceneLoaderBase::IsLoadingLevel()) valid_play = true;
    return valid_play;
}

void AudioControllerBase::OnSceneTransitionStart() {
    ReleaseLeaveMusic();
    state().valid_play = false;
}

void AudioControllerBase::OnSceneLoadProgressChange(float percent) {
    // Set on every report, so a later, lower figure would refuse requests again.
    state().valid_play = percent > progressThatAllowsPlay;
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
    // Set-up adds the handler itself, so it must come before the removal, or it would undo it
    // later.
    state();
    // Removing first keeps repeated enabling from adding the handler twice. The progress handler
    // stays in either case, so early progress still refuses requests.
    SceneLoaderBase::OnScreenObscured.Remove(&OnSceneTransitionStart);
    if (enabled) SceneLoaderBase::OnScreenObscured.Add(&OnSceneTransitionStart);
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(const Ref<Engine::RectTransform>& parent) {
    // The toggle shows "on" for unmuted, hence the negation both here and in the callback.
    CanvasConstructor::AddToggle(
        parent, "Enable Music", !GetGroup(AudioGroupSettings::MUSIC).IsMuted(),
        [](CanvasConstructor::ChangeToggle&, bool on) { GetGroup(AudioGroupSettings::MUSIC).Mute(!on); });
}

void AudioControllerBase::LogMessage(const std::string& msg, bool error) {
    if (error)
        Log::Error(logTag() + msg);
    else if (ZelkSettings::settings().audio_controller_debug)
        Log::Info(logTag() + msg);
}

std::string AudioControllerBase::logTag() {
    return Engine::Device::isEditor() ? "<color=#9200E1><b>Audio ► </b></color>" : "Audio ► ";
}

}
