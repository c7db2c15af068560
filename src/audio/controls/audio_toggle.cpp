/*
 * Keeps a settings toggle and the audio or vibration state in step. Enabling the control calls
 * SetValues, which reads the state through isSilenced; a change of the toggle comes back through
 * OnValueChanged and is written out. The active flag separates the two directions.
 */
#include "audio/controls/audio_toggle.h"

#include "audio/audio_controller.h"
#include "audio/vibration.h"

namespace Zelk::Audio {

void AudioToggle::Describe(Engine::Fields& field) {
    ToggleButton::Describe(field);
    field("ToggleType", ToggleType);
}

void AudioToggle::OnCreate() {
    const bool cannotVibrate = ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(Engine::Device::platform());
    // A control with nothing to switch hides its node and skips the base setup.
    if (ToggleType == Toggles::MusicDeprecated || cannotVibrate)
        node().SetActive(false);
    else
        ToggleButton::OnCreate();
}

void AudioToggle::SetValues() {
    // Returning here leaves active as it was, which is false until a first full pass, so changes
    // are ignored until then.
    if (!toggle) return;
    active = false;
    SetToggle(isSilenced());
    active = true;
}

bool AudioToggle::isSilenced() const {
    switch (ToggleType) {
    case Toggles::Sounds: return AudioController::IsMuted();
    // Negated because the toggle shows silence while Vibration stores whether it is enabled;
    // OnValueChanged negates it back.
    case Toggles::Vibro: return !Vibration::IsEnabled();
    case Toggles::FX: return AudioController::GetGroup(StreamGroup::FX).IsMuted();
    case Toggles::Music: return AudioController::GetGroup(StreamGroup::MUSIC).IsMuted();
    case Toggles::Voice: return AudioController::GetGroup(StreamGroup::VOICE).IsMuted();
    default: return false;
    }
}

void AudioToggle::OnValueChanged(bool param) {
    if (!active) return;
    switch (ToggleType) {
    case Toggles::Sounds: return AudioController::Mute(param, true);
    case Toggles::Vibro: return Vibration::SetEnabled(!param, true);
    case Toggles::FX: return AudioController::MuteStreams(StreamGroup::FX, param);
    case Toggles::Music: return AudioController::MuteStreams(StreamGroup::MUSIC, param);
    case Toggles::Voice: return AudioController::MuteStreams(StreamGroup::VOICE, param);
    case Toggles::MusicDeprecated: return;
    }
}

}
