/*
 * Connects the audio code to the engine and the hidden menu. Register adds the components to the
 * registry, adds a menu entry for muting music, and hands the menu's bridge a function that passes
 * the time scale setting on to the sound groups.
 */
#include "audio/module.h"

#include "audio/audio_controller_base.h"
#include "audio/background_music.h"
#include "audio/controls/audio_toggle.h"
#include "audio/controls/button_click_sound.h"
#include "engine/scene/registry.h"
#include "framework/devmenu/hidden_information.h"

namespace Zelk::Audio {

namespace {

/// Lets the sounds follow the game's speed, for the hidden menu's speed slider.
void FollowGameSpeed(bool handle) {
    // Reaches the groups that GetGroups returns at the time of the call.
    for (AudioStreamContainer* group : AudioControllerBase::GetGroups()) group->SetHandleTimeScale(handle);
}

}

void Register(Engine::Registry& registry) {
    registry.Add<AudioToggle, BackgroundMusic, ButtonClickSound>();
    registry.Extend(Utility::HiddenMenuExtensionAttribute{Utility::HiddenMenuExtension::Utility,
                                                          &AudioControllerBase::AddMuteMusicToHiddenMenu,
                                                          "Zelk.Audio.AudioControllerBase.AddMuteMusicToHiddenMenu"});
    Utility::AudioCoreBridge::handleTimeScale = &FollowGameSpeed;
}

}
