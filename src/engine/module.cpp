#include "engine/module.h"

#include "engine/graphics/module.h"
#include "engine/particles/module.h"

namespace Engine {

void Register(Registry& registry) {
    RegisterGraphics(registry);
    RegisterParticles(registry);
}

}
