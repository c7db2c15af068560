/*
 * Starts the click sound chosen in the settings and a 20-millisecond vibration; Play is static, so
 * it needs no component.
 */
#include "audio/controls/button_click_sound.h"

#include "audio/audio_controller.h"
#include "audio/vibration.h"
#include "framework/settings/zelk_settings.h"

namespace Zelk {

void ButtonClickSound::Play() {
    constexpr int buzzMilliseconds = 20;
    AudioController::Play(ZelkSettings::settings().click_btn_sound).IgnorePause(true).Start();
    Vibration::Vibrate(buzzMilliseconds);
}

}
