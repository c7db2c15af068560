/*
 * Measures what each step costs and sums it up in a line, and takes a census of live objects. A
 * step's time goes to the loads or to the logic according to a flag that the scene-loaded event
 * raises while the step runs. Draw calls and texture memory are sampled on some frames only.
 */
#include "drive/stats.h"

#include "engine/graphics/frame.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

#include <chrono>

namespace Drive {

using namespace Engine;

namespace {

/// Building a draw list costs as much as the logic does, so only some frames get one.
constexpr int framesPerLook = 10;

int CountNodes() {
    int count = 0;
    // The comparison adds 1 for every node but the root itself, and the comma then yields true so
    // that the walk goes on.
    for (const Ref<Node>& root : World::roots())
        root->Walk(Inactive::Include, [&](Node& node) { return count += &node != root.get(), true; });
    return count;
}

}

std::string Census() {
    const auto& textures = Texture::All();
    return fmt::format("census nodes={} tweens={} textures={} resident_textures={} texture_mb={:.1f} objects={}",
                       CountNodes(), Tween::All().size(), textures.size(),
                       std::ranges::count_if(textures, &Texture::isResident),
                       static_cast<double>(Texture::TotalBytes()) / (1 << 20), Object::liveCount());
}

Stats::Stats() {
    World::OnSceneLoaded.Add(this, [this] { loaded = true; });
}

void Stats::Measure(void (*step)()) {
    const auto start = std::chrono::steady_clock::now();
    // Cleared just before the step, so that only a load within it counts.
    loaded = false;
    step();
    const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - start;

    if (loaded)
        longestLoad = std::max(longestLoad, spent.count());
    else
        logicMilliseconds.push_back(spent.count());

    // The clock has stopped by now, so building the draw list does not add to the logic time.
    if (Time::frame() % framesPerLook != 0) return;
    BuildFrame(frame);
    mostDrawCalls = std::max(mostDrawCalls, frame.drawCalls());
    mostTextureBytes = std::max(mostTextureBytes, Texture::TotalBytes());
}

void Stats::Restart() {
    logicMilliseconds.clear();
    longestLoad = 0;
    mostDrawCalls = 0;
    mostTextureBytes = 0;
}

std::string Stats::Line() const {
    std::vector<float> sorted = logicMilliseconds;
    std::ranges::sort(sorted);
    return fmt::format(
        "stats frames={} logic_p99_ms={:.3f} load_max_ms={:.1f} draw_calls_max={} texture_mb={:.1f} nodes={}",
        sorted.size(), sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100], longestLoad, mostDrawCalls,
        static_cast<double>(mostTextureBytes) / (1 << 20), CountNodes());
}

}
