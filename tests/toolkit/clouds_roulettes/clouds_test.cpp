/*
 * Checks two kinds of speech cloud and a progress bar by their timing, the scales of their parts
 * and the order of their callbacks. A helper loads a cloud from the shared template and writes its
 * visibility changes into the story, next to the words of the callbacks passed in. The tests then
 * show and hide it, often before the last change is complete, and compare the story with what
 * should have been reported.
 */
#include "support/toolkit_story_test.h"
#include "toolkit/clouds_roulettes/ani_cloud_prompt_visibility.h"
#include "toolkit/clouds_roulettes/cloud_prompt_visibility.h"
#include "toolkit/clouds_roulettes/indicator_panel_with_effect.h"

struct HungerBar final : Project::Shared::ProgressBar::IndicatorPanelWithEffect {
    void Visible(bool) override {}
};

namespace {

using namespace Project::Shared::CloudPrompt;
using testing::Each;
using testing::ElementsAre;

class Clouds : public Testing::ToolkitStoryTest {
protected:
    template <class Cloud>
    Ref<Cloud> Place(const std::string& changes = "") {
        // A test may place more than one cloud, and each starts with an empty story.
        story.clear();
        LoadScene("{using: [Project.Shared.CloudPrompt], nodes: [{template: common/speech_cloud, " + changes + "}]}");
        const auto cloud = Get<Cloud>("SpeechCloud");
        Watch(cloud->CloudVisibilityChanged, "shown", "hidden");
        return cloud;
    }
    // The animated component and its animator are removed from the same template, and the wobbling
    // one is put in their place with its parts named by node.
    Ref<CloudPromptVisibility> PlaceWobbling() {
        return Place<CloudPromptVisibility>(
            "AniCloudPromptVisibility: remove, Animator: remove, CloudPromptVisibility: "
            "{partBig: Body, partBigX: Puff, partBigY: Content, pathParts: [BigBubble, SmallBubble]}");
    }

    static std::vector<float> Scales() {
        std::vector<float> scales;
        // The order is that of the expected lists: the body first, then the trail from the larger
        // bubble to the smaller.
        for (const char* part : {"Body", "BigBubble", "SmallBubble"}) scales.push_back(NodeAt(part)->localScale().x);
        return scales;
    }

    void ChangeItsMind(const auto& cloud) {
        cloud->ShowCloud();
        Run(0.1f);
        cloud->HideCloud();
        Run(2);
        EXPECT_THAT(Scales(), Each(0));

        cloud->ShowCloud();
        Run(2);
        cloud->HideCloud();
        Run(0.5f);
        // The hide is half a second old and not yet reported. Clearing here shows that it is still
        // reported as hidden before the new show is reported as shown.
        story.clear();
        cloud->ShowCloud();
        Run(2);
        EXPECT_THAT(Scales(), Each(1));
        EXPECT_THAT(story, ElementsAre("hidden", "shown"));
    }
};

TEST_F(Clouds, TheTrailComesFirstAndGoesLast) {
    const auto cloud = Place<AniCloudPromptVisibility>();
    // The cloud is hidden already, so this callback must not be called.
    cloud->HideCloud(false, Note("never"));
    cloud->ShowCloud(Note("open"));
    Run(0.2f);
    EXPECT_THAT(Scales(), testing::Pointwise(testing::FloatNear(0.01f), {0, 0, 1}));
    // The 0.2 seconds above are part of the opening, which takes about 1.05 in all.
    EXPECT_NEAR(TimeToNext(), 0.85f, twoFrames);
    EXPECT_THAT(Scales(), Each(1));
    // An open cloud answers at once and reports itself shown again, but plays its sound no second
    // time.
    cloud->ShowCloud(Note("still open"));

    cloud->HideCloud(false, Note("shut"));
    Run(0.2f);
    EXPECT_THAT(Scales(), testing::Pointwise(testing::FloatNear(0.01f), {0, 1, 1}));
    EXPECT_NEAR(TimeToNext(), 0.6f, twoFrames);
    EXPECT_THAT(story, ElementsAre("open", "shown", "still open", "shown", "shut", "hidden"));
    EXPECT_THAT(sounds, ElementsAre("idea"));
}

TEST_F(Clouds, AShowAskedForWhileItGrowsIsAnsweredOnceItHasGrown) {
    const auto cloud = Place<AniCloudPromptVisibility>();
    cloud->ShowCloud(Note("open"));
    Run(0.2f);
    cloud->ShowCloud(Note("next"));
    EXPECT_THAT(story, testing::IsEmpty()) << "what goes in it would show before the cloud";
    // The second request does not start the growth afresh: the total is still 1.05 seconds, and
    // both callbacks are answered together, in the order asked.
    EXPECT_NEAR(TimeToNext(), 0.85f, twoFrames);
    EXPECT_THAT(Scales(), Each(1));
    EXPECT_THAT(story, ElementsAre("open", "shown", "next", "shown"));

    // Hidden before it has grown, it owes the later call nothing.
    cloud->HideCloud(true);
    story.clear();
    cloud->ShowCloud();
    Run(0.2f);
    cloud->ShowCloud(Note("dropped"));
    // Hiding at once also throws away the callback that was waiting for the growth to finish.
    cloud->HideCloud(true);
    Run(2);
    EXPECT_THAT(story, testing::Not(testing::Contains("dropped")));
}

TEST_F(Clouds, TheLatestChangeDecidesWhatIsSeen) {
    ChangeItsMind(Place<AniCloudPromptVisibility>());
    ChangeItsMind(PlaceWobbling());
}

TEST_F(Clouds, TheWobblingCloudWobblesUntilItHasSlowlyHidden) {
    const auto cloud = PlaceWobbling();
    cloud->ShowCloud();
    EXPECT_NEAR(TimeToNext(), 0.56f, twoFrames);
    Run(0.5f);
    EXPECT_NE(NodeAt("Body")->localPosition(), Vec3(0));

    cloud->HideCloud();
    EXPECT_NEAR(TimeToNext(), 0.56f, twoFrames);
    // No tween may outlive the hiding, or the wobble would go on unseen.
    RunFrames(2);
    EXPECT_THAT(Tween::All(), testing::IsEmpty());

    cloud->ShowCloud();
    TimeToNext();
    // A quick hide runs its callback and takes the scales to 0 at once, without a "hidden" in the
    // story.
    cloud->HideCloud(true, Note("gone"));
    EXPECT_THAT(Scales(), Each(0));
    EXPECT_THAT(story, ElementsAre("shown", "hidden", "shown", "gone"));
}

TEST_F(Clouds, TheBarFillsSmoothlyAndDropsAtOnce) {
    registry().Add<HungerBar>();
    LoadScene("nodes: [{template: common/progress_bar, HungerBar: {slider: ., particles: Sparkles}}]");
    const auto bar = Get<HungerBar>("ProgressBar");
    bar->SetMaxValue(1.8f);
    bar->IncrementProgress();
    // The slider counts in the units of its maximum, so one step leads to 1 of 1.8. The exact
    // check afterwards shows that it stops there and does not overshoot.
    EXPECT_NEAR(RunUntil([&] { return bar->slider->value() >= 1; }), 0.77f, twoFrames);
    RunFrames();
    EXPECT_EQ(bar->slider->value(), 1);
    bar->SetPogress(0);
    RunFrames();
    EXPECT_EQ(bar->slider->value(), 0);
}

}
