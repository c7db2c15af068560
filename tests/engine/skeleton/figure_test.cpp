/*
 * Checks what a figure looks like in a built frame and how other nodes take part in it. Most tests
 * stage the doll, let it play and compare the names of the sprites drawn, back to front, or the
 * places of nodes that follow its bones. The names are won back from the texture coordinates in
 * the draw list, as the list holds points and no names.
 */
#include "engine/graphics/frame.h"
#include "engine/graphics/sprite_sheet.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/doll_test.h"
#include "engine/skeleton/skeleton_graphic.h"

using namespace Engine;
using testing::ElementsAre;
using Testing::IsNear;

namespace {

class Figures : public Testing::DollTest {
protected:
    /// The names of the sprites in the frame, from the back to the front, known by their place in the atlas.
    static std::vector<std::string> Drawn() {
        DrawList list;
        BuildFrame(list);
        const auto sprites = Resources::Load<SpriteSheet>("cast/pimlo")->LoadSprites();
        std::vector<std::string> names;
        // A sprite is its rectangle's four corners, or its mesh's points, all within its place and margin.
        const auto within = [](const Sprite& sprite, std::span<const DrawList::Point> points) {
            // The margin is in pixels and the coordinates run over the whole texture, so it is
            // divided by the texture's size. The small addition allows for rounding.
            const Vec2 margin = sprite.margin() / Vec2(sprite.texture()->size()) + 1e-4f;
            const Rect uv = sprite.uv();
            return std::ranges::all_of(points, [&](const DrawList::Point& point) {
                return glm::all(glm::greaterThanEqual(point.uv, uv.min - margin)) &&
                       glm::all(glm::lessThanEqual(point.uv, uv.max + margin));
            });
        };
        for (const DrawList::Command& command : list.commands())
            for (std::size_t i = 0; i < command.points.size();) {
                // Without a match the search moves on by one point, so shapes that are no sprite
                // of this sheet are passed over.
                std::size_t next = i + 1;
                // The mesh's count is tried before the four corners, as the first four points of a
                // mesh would pass for a rectangle and its remaining points could then be counted
                // as a further sprite. Once next has moved on, no other sprite is tried for the
                // same points.
                for (const auto& sprite : sprites)
                    for (const std::size_t count : {sprite->mesh().points.size(), std::size_t(4)})
                        if (count > 0 && next == i + 1 && i + count <= command.points.size() &&
                            within(*sprite, std::span(command.points).subspan(i, count))) {
                            names.push_back(sprite->name());
                            next = i + count;
                        }
                i = next;
            }
        return names;
    }
};

TEST_F(Figures, ADisabledFigureFreezesInSightAndAnInactiveOneIsGone) {
    Stage("skeleton: doll, animation: Slide, flipX: true");
    Run(0.5f);
    doll->SetEnabled(false);
    Run(0.25f);
    // Half of Slide is 0.5, turned to -0.5 by the flip. The quarter second after disabling adds
    // nothing.
    EXPECT_THAT(At("Body"), IsNear(Vec2(-0.5f, 1)));
    EXPECT_THAT(Drawn(), ElementsAre("Body", "MouthSmile", "Hand"));
    doll->node().SetActive(false);
    EXPECT_THAT(Drawn(), ElementsAre());
}

TEST_F(Figures, ASetAttachmentBeatsTrackZeroButNotHigherTracks) {
    Stage("skeleton: doll, animation: Lean, skin: open");
    doll->SetAttachment("Mouth", "Doll/Glad");
    RunFrames();
    // Lean on track 0 shows MouthSad, which the set attachment outdoes.
    EXPECT_THAT(Drawn(), ElementsAre("Body", "MouthGrin", "HandOpen"));

    state().SetAnimation(1, "Talk", true);
    doll->SetSkin("default");
    RunFrames();
    // Talk on track 1 outdoes the set attachment in turn. With both gone, the mouth is Lean's
    // again.
    EXPECT_THAT(Drawn(), ElementsAre("Body", "MouthAh", "Hand"));

    state().ClearTrack(1);
    doll->ResetAttachment("Mouth");
    RunFrames();
    EXPECT_EQ(doll->AttachmentIn("Mouth"), "MouthSad");
}

TEST_F(Figures, KeysReorderAndFadeSlots) {
    AddContent("shy.skeleton.yaml", "extends: doll\nanimations: {Hide: {Hand.order: -2, Mouth.alpha: 0}}");
    Stage("skeleton: shy, animation: Hide");
    // Hand moves two places back, from last to first, and a mouth with alpha 0 is left out of the
    // frame altogether.
    EXPECT_THAT(Drawn(), ElementsAre("Hand", "Body"));
}

TEST_F(Figures, APartIsSortedByItself) {
    Stage("skeleton: doll", R"(    children:
      - {name: Fist, SkeletonPart: {from: Hand, sortingOrder: 2}}
      - {name: Held, SpriteRenderer: {sprite: cast/pimlo/Tail, sortingOrder: 1}})");
    // The part takes Hand out of the figure and draws it at 2, above the tail at 1. With the part
    // inactive, Hand returns to the figure at its default order, below the tail.
    EXPECT_THAT(Drawn(), ElementsAre("Body", "MouthSmile", "Tail", "Hand"));
    NodeAt("Fist")->SetActive(false);
    EXPECT_THAT(Drawn(), ElementsAre("Body", "MouthSmile", "Hand", "Tail"));
}

TEST_F(Figures, AFollowerTakesItsBonesPlaceTurnAndFlipInACopyToo) {
    Stage("skeleton: doll, animation: Lift", "    children: [{name: Held, BoneFollower: {bone: Hand}}]");
    const Ref<Node> copy = doll->node().InstantiateAt({10, 0, 0});
    copy->Get<SkeletonAnimation>()->flipX = true;
    RunFrames();
    // Lift puts Hand at (1, 2) with a quarter turn, so the corner (1, 1) turns to (-1, 1) and
    // lands on (0, 3). The copy stands at x = 10 and is flipped; were its follower still tied to
    // the first doll, it would give (0, 3) too.
    EXPECT_THAT(doll->node().Find("Held")->ToWorld({1, 1, 0}), IsNear(Vec2(0, 3)));
    EXPECT_THAT(copy->Find("Held")->ToWorld({1, 1, 0}), IsNear(Vec2(10, 3)));

    const Ref<Node> loose = Node::Create("Loose");
    loose->Add<BoneFollower>()->SetBone(doll->FindBone("ArmR"));
    // SetBone places the node at once, with no frame between.
    EXPECT_THAT(loose->position(), IsNear(Vec2(-1, 1)));
    doll->node().DestroyNow();
    // The loose follower outlives the figure of its bone and must get through a frame without it.
    RunFrames();
}

TEST_F(Figures, AnOverridingNodeLeadsItsBoneAndWhatHangsOnIt) {
    Stage("skeleton: doll, animation: Slide", R"(    children:
      - {name: Held, BoneFollower: {bone: Hand}}
      - {name: Chest, BoneFollower: {bone: Body}, children: [{name: Lead, BoneFollower: {bone: ArmL}}]})");
    const auto lead = Get<BoneFollower>("Lead");
    lead->mode = BoneFollower::Mode::Override;
    // Lead was at ArmL's place (1, 1) and now stands at (1, 3). It hangs under Chest, which
    // follows Body.
    lead->node().Translate({0, 2, 0});
    Run(0.5f);
    // Body has slid by 0.5 and taken Lead along to (1.5, 3); Hand hangs one unit further out.
    EXPECT_THAT(NodeAt("Held")->position(), IsNear(Vec2(2.5f, 3)));

    lead->mode = BoneFollower::Mode::Follow;
    RunFrames(15);
    // Back in Follow mode the lift of 2 is gone. At 0.75 s ArmL is at 1 + 0.75.
    EXPECT_THAT(lead->node().position(), IsNear(Vec2(1.75f, 1)));
}

TEST_F(Figures, InACanvasItIsMeasuredInPixels) {
    LoadScene(R"(
nodes:
  - name: Canvas
    Canvas: {}
    children: [{name: Doll, SkeletonGraphic: {skeleton: doll, animation: Slide}}]
)");
    Run(0.5f);
    // This scene is loaded without Stage, so the fixture's doll is empty and the figure is fetched
    // here.
    const auto figure = Get<SkeletonGraphic>("Doll");
    // The pixels of the skeleton count as they are, with y turned upwards: Slide is at 50 and Body
    // rests at 100.
    EXPECT_THAT(figure->node().ToLocal(figure->FindBone("Body").position()), IsNear(Vec2(50, 100), 0.1f));
    EXPECT_THAT(Drawn(), ElementsAre("Body", "MouthSmile", "Hand"));
}

}
