/*
 * Gives the skeleton tests a common figure and the means to stage it, play it and ask where its
 * bones are. Skeleton y points down and world y up, so at rest Body is at (0, 1), ArmL at (1, 1),
 * ArmR at (-1, 1) and Hand at (2, 1). Keys add to that rest.
 */
#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "support/engine_test.h"

namespace Testing {

/// A small figure, "doll", in the scene as "Doll". Keys of 100 px move a bone by one world unit.
class DollTest : public EngineTest {
protected:
    DollTest() {
        AddContent("doll.skeleton.yaml", R"(
sheet: cast/pimlo
mix: 0
bones:
  Body: [Root, 0, -100]
  ArmL: [Body, 100, 0]
  ArmR: [Body, -100, 0]
  Hand: [ArmL, 100, 0]
slots:
  Body: Body
  Mouth: [Body, MouthSmile]
  Hand: Hand
attachments: {Doll/Glad: MouthGrin}
skins:
  open: {Hand: HandOpen}
animations:
  Rest: {length: 1}
  Slide: {length: 1, ease: Linear, Body.x: [0, 100], events: {0.25: step}}
  Lean: {length: 0.5, Body.x: 200, Body.y: -100, Mouth.show: MouthSad}
  Lift: {length: 1, ArmL.angle: -90}
  Talk: {length: 1, Mouth.show: MouthAh}
)");
    }

    /// Further lines are the node's own.
    void Stage(const std::string& fields = "skeleton: doll", const std::string& lines = "") {
        LoadScene(fmt::format("nodes:\n  - {{name: Camera, position: [0, 0, -10], Camera: {{}}}}\n"
                              "  - name: Doll\n    SkeletonAnimation: {{{}}}\n{}",
                              fields, lines));
        // Until a test has staged the doll this is empty, and neither state() nor At() may be
        // used.
        doll = Get<Engine::SkeletonAnimation>("Doll");
    }

    Engine::AnimationState& state() { return doll->state(); }
    Vec2 At(std::string_view bone) { return doll->FindBone(bone).position(); }

    Ref<Engine::SkeletonAnimation> doll;
};

}
