/*
 * Checks each figure of the cast for the animations and bones the games use, and for feet that
 * stay put while walking and running. The fixture loads one figure per parameter, so a failure
 * names the figure. Foot slide is measured by stepping an animation and adding the travel that a
 * game would give the figure.
 */
#include "engine/skeleton/skeleton_animation.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;

class Cast : public Testing::EngineTest, public testing::WithParamInterface<std::string> {
protected:
    Cast() {
        // Doubled braces come out of fmt as single ones, so "pimlo" gives nodes: [{name: Figure,
        // template: cast/pimlo}].
        LoadScene(fmt::format("nodes: [{{name: Figure, template: cast/{}}}]", GetParam()));
        figure = Get<SkeletonAnimation>("Figure");
    }

    /// How far the foot strays over the ground during any one footfall, while the figure travels to the left.
    float Slide(std::string_view animation, float speed) {
        constexpr float step = 0.005f;
        figure->SetData(figure->data()); // At rest, to find the ground.
        // Figures without a FootL bone are measured at FootL1.
        const Bone foot = figure->FindBone(figure->data()->FindBone("FootL") ? "FootL" : "FootL1");
        const float ground = foot.position().y;

        figure->state().SetAnimation(0, animation, true);
        // Skips the first second, so measuring starts with the loop well under way.
        figure->Advance(1);
        std::optional<float> footfall;
        float worst = 0;
        int samples = 0;
        for (float time = 0; time < 3; time += step) {
            figure->Advance(step);
            // A foot more than 0.005 above its resting height is in the air. Clearing the mark
            // makes the next contact start from its own position.
            if (foot.position().y > ground + 0.005f) {
                footfall.reset();
                continue;
            }
            // Moves the foot from figure space to the ground. At speed 2 a step of 0.005 carries
            // the figure 0.01 to the left, so a planted foot must move 0.01 to the right within
            // the figure for x to stay the same.
            const float x = foot.position().x - speed * time;
            if (!footfall) footfall = x;
            worst = std::max(worst, std::abs(x - *footfall));
            ++samples;
        }
        // About 600 steps are taken. Without enough contacts the worst slide would stay near 0 and
        // the test would pass having measured nothing.
        EXPECT_GT(samples, 100) << animation << " hardly touches the ground";
        return worst;
    }

    Ref<SkeletonAnimation> figure;
};

TEST_P(Cast, HasWhatTheGamesAskOfEveryone) {
    for (const char* name : {"Idle", "Idle1", "Walk", "Run", "Hop", "Saying", "Happy", "Happy1", "Happy2", "Happy3",
                             "Sad", "HandWave", "Laugh", "Fright", "Eat", "Throw", "Catch", "Take"})
        EXPECT_GT(figure->Duration(name), 0) << name;
    for (const char* name : {"WeaponL", "WeaponR", "EyeL", "EyeR"}) EXPECT_TRUE(figure->FindBone(name)) << name;
}

TEST_P(Cast, FeetDoNotSlide) {
    EXPECT_LT(Slide("Walk", 2), 0.04f);
    EXPECT_LT(Slide("Run", 6.25f), 0.08f);
}

// The figure's name becomes part of the test name, where GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(All, Cast,
                         testing::Values("pimlo", "tavik", "gusta", "wenna", "dorra", "baltor", "zumlet", "zumlot",
                                         "frell", "quilla", "ded_brom", "rimbo", "tumbo", "catterpillars"),
                         [](const auto& test) { return test.param; });

}
