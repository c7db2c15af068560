// What the engine costs under far more than any game asks: a thousand moving sprites and twenty skeletons.

#include "app/game.h"
#include "drive/stats.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/prelude.h"
#include "engine/scene/frame_loop.h"

using namespace Engine;

namespace {

// Braces evaluate from left to right, so x is drawn before y whatever the compiler.
Vec2 Anywhere() {
    return {Random::Range(-8.f, 8.f), Random::Range(-5.f, 5.f)};
}

}

// The fixed seed and frame count keep runs comparable.
int main() {
    App::Prepare({}, 1);
    Node::Create("Camera")->Add<Camera>()->node().SetPosition({0, 0, -10});
    for (int i = 0; i < 1000; ++i) {
        const Ref<Node> node = Node::Create("Cherry");
        node->Add<SpriteRenderer>()->sprite = Resources::Load<Sprite>("common/fruits/Cherry");
        Tween::Move(node, Anywhere(), Random::Range(1.f, 3.f)).SetLoops(Tween::endless, LoopType::Yoyo);
    }
    for (int i = 0; i < 20; ++i) Resources::LoadTemplate("cast/pimlo")->InstantiateAt(Vec3(Anywhere(), 0));

    Drive::Stats stats;
    // Only the steps are measured, so building the scene stays out of the figures; the endless
    // tweens keep the sprites moving through all 3000 frames.
    for (int frame = 0; frame < 3000; ++frame) stats.Measure(&FrameLoop::Step);
    fmt::print("{}\n", stats.Line());
    App::Finish();
}
