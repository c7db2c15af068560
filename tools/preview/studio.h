#pragma once

#include "engine/graphics/camera.h"
#include "engine/platform/window.h"
#include "subjects.h"

namespace Preview {

struct Frame {
    Engine::Bitmap picture;
    std::string caption;
};

/// Runs takes in an empty scene and photographs them.
class Studio {
public:
    explicit Studio(Engine::Color background);

    /// The part of the world in which the takes draw anything.
    Engine::Rect Measure(const std::vector<Take>& takes);
    std::vector<Frame> Film(const Take& take, const Engine::Rect& view, Engine::Size size);

private:
    void Aim(const Engine::Rect& view, Engine::Size size);
    /// Calls `look` with the time of each frame, when that is in `list`.
    void Run(const Take& take, const std::function<void(float time)>& look);

    Engine::Window window;
    Engine::Ref<Engine::Camera> camera;
    Engine::DrawList list;
};

}
