/*
 * Runs takes in an offscreen window. Measure and Film both go through Run, which steps the engine
 * to each frame's time, builds the draw list and lets the caller look at it. Film aims the camera
 * itself, so a measured view can be passed straight in.
 */
#include "studio.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/frame.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame_loop.h"

namespace Preview {

using namespace Engine;

Studio::Studio(Color background)
    : window({.title = "Preview", .offscreen = true}), camera(Node::Create("Camera")->Add<Camera>()) {
    camera->background = background;
}

void Studio::Aim(const Rect& view, Size size) {
    Screen::SetSize(size.x, size.y);
    // Only the height of the view reaches the camera, so size should have the view's proportions.
    camera->size = view.extents().y;
    camera->node().SetPosition(Vec3(view.center(), -10));
}

void Studio::Run(const Take& take, const std::function<void(float time)>& look) {
    Random::Seed(1); // A take is run twice, to measure it and to film it.
    const Ref<Node> stage = Node::Create("Stage");
    take.setUp(*stage);

    int tick = 0;
    for (int frame = 0; frame < take.frames; ++frame) {
        // Spreads frames from start to end inclusive: 5 over 2 seconds fall at 0, 0.5, 1, 1.5 and
        // 2. A single frame shows the end.
        const float share = take.frames > 1 ? static_cast<float>(frame) / static_cast<float>(take.frames - 1) : 1;
        // Nothing has started or been laid out before the first tick.
        for (const int due = std::max(1, RoundToInt(share * take.seconds * Time::ticksPerSecond)); tick < due; ++tick)
            FrameLoop::Step();
        BuildFrame(list);
        look(static_cast<float>(tick) / Time::ticksPerSecond);
    }
    // Otherwise this take would still be there when the next one is drawn.
    stage->DestroyNow();
}

Rect Studio::Measure(const std::vector<Take>& takes) {
    Aim(Rect::Around(Vec2(0), Vec2(64, 36)), Size(3200, 1800));
    std::optional<Rect> all;
    for (const Take& take : takes)
        Run(take, [&](float) {
            for (const DrawList::Command& command : list.commands())
                all = all ? all->Union(command.bounds) : command.bounds;
        });
    if (!all) throw std::runtime_error("nothing is drawn");
    // The bounds are in screen coordinates, so they must be converted while the camera is still
    // aimed as it was for the run.
    const Rect world{camera->ScreenToWorld(all->min), camera->ScreenToWorld(all->max)};
    return Rect::Around(world.center(), world.size() * 1.05f);
}

std::vector<Frame> Studio::Film(const Take& take, const Rect& view, Size size) {
    Aim(view, size);
    std::vector<Frame> frames;
    Run(take, [&](float time) {
        // Only the first frame of a strip carries the label; the others show just the time.
        frames.push_back({window.Capture(list), fmt::format("{:.2f}  {}", time, frames.empty() ? take.label : "")});
    });
    return frames;
}

}
