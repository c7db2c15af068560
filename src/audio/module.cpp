#include "audio/module.h"

#include "audio/background_music.h"
#include "engine/scene/registry.h"

namespace Zelk::Audio {

void Register(Engine::Registry& registry) {
    registry.Add<BackgroundMusic>();
}

}
