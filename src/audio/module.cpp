#include "audio/module.h"

#include "audio/background_music.h"
#include "audio/controls/audio_toggle.h"
#include "audio/controls/button_click_sound.h"
#include "engine/scene/registry.h"

namespace Zelk::Audio {

void Register(Engine::Registry& registry) {
    registry.Add<AudioToggle, BackgroundMusic, ButtonClickSound>();
}

}
