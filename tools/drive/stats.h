#pragma once

#include "engine/graphics/draw_list.h"

namespace Drive {

/// One line of what the scenes hold now, to be compared from visit to visit:
/// `census nodes=N tweens=N textures=N resident_textures=N texture_mb=X objects=N`.
std::string Census();

/// What the frames have cost since the last `goto`. Frames that load a scene count as loads, not as logic.
class Stats final : public Engine::Object {
public:
    Stats();

    void Measure(void (*step)());
    void Restart();
    std::string Line() const;

private:
    std::vector<float> logicMilliseconds;
    float longestLoad = 0;
    int mostDrawCalls = 0;
    std::size_t mostTextureBytes = 0;
    bool loaded = false;
    Engine::DrawList frame;
};

}
