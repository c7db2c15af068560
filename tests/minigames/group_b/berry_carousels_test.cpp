/*
 * Plays the berry carousels with simulated fingers: a top and a bottom strip are turned until both
 * show their half of the wished berry. The strip tests call Current() to wait out the opening
 * spin, then tap, flick or drag a strip and read its position and resting picture. A right half
 * locks its strip, and when both are right the berry flies to the basket; the third berry leads on
 * to the end panel. Later tests cover the finger hint, the cheering voices and
 * MiniGame8Controller's own counting rule.
 */
#include "audio/audio_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "minigames/group_b/berry_carousels/basket.h"
#include "minigames/group_b/berry_carousels/finger_hint.h"
#include "minigames/group_b/berry_carousels/mini_game8_controller.h"
#include "minigames/group_b/berry_carousels/things.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "support/game/game_test.h"
#include "toolkit/records/tasks.h"

using namespace Pelkor::MiniGame8;
using Pelkor::mySwitch;

namespace {

class BerryCarousels : public Testing::GameTest {
protected:
    /// The berry on the plate, once both its strips have stopped spinning.
    Ref<BerryController> Current() {
        // The berry on the plate is told by its height, within 0.0001 of 0. The top strip must
        // accept swipes as well, because isShufle alone wouldn't tell a stopped strip from one
        // that has yet to spin.
        Ref<BerryController> found;
        WaitUntil([&] {
            for (const auto& berry : All<BerryController>())
                if (!berry->isCompleted && std::abs(berry->node().position().y) < 1e-4f && !berry->topSwipe->isShufle &&
                    !berry->bottomSwipe->isShufle && berry->topSwipe->onSwipe == mySwitch::On)
                    return bool(found = berry);
            return false;
        });
        return found;
    }

    static float ContentX(const SwipeManager& strip) { return strip.content->localPosition().x; }

    /// Lays the strip out again as a berry brings it to the plate, ready for another spin.
    static void Rewind(SwipeManager& strip) {
        // Element 0 stays where it is, and elements 1 to 8 take the eight steps: element 1 goes to
        // -spacing, element 4 to 4 × spacing and element 8 to 0, the home point. at() throws if a
        // strip has more than nine elements.
        constexpr std::array steps{-1, -2, -3, 4, 3, 2, 1, 0};
        for (std::size_t i = 1; i < strip.elements.size(); ++i)
            strip.elements[i]->SetLocalPosition(Vec3(float(steps.at(i - 1)) * strip.spacing, 0, 0));
        strip.content->SetLocalPosition(Vec3(0, 1, 0));
        strip.offset = 0;
    }

    /// The picture shown fully, which is the one resting at the strip's home point, if any.
    static Asset<Engine::Sprite> AtHome(const SwipeManager& strip) {
        // Alpha must be exactly 1, so a strip caught between two elements gives null and not the
        // nearer picture.
        for (std::size_t i = 1; i < strip.elements.size(); ++i)
            if (const auto picture = strip.elements[i]->Get<Engine::SpriteRenderer>(); picture->color.a == 1)
                return picture->sprite;
        return nullptr;
    }

    void TapStrip(const SwipeManager& strip) {
        Tap(Drive::Spot(strip.startContent));
        // A snap is still under way 0.2 s after a tap and over by 0.35 s, so 0.4 s leaves the
        // strip at rest for the next reading.
        Wait(0.4f);
    }

    /// Taps until the strip shows the picture, or gives up after a round.
    void TapUntil(const SwipeManager& strip, const Asset<Engine::Sprite>& wished) {
        // Eight pictures make a round, so eight taps are enough to reach any of them. The picture
        // is checked before each tap, since a strip that shows its right half is locked and no
        // longer turns.
        for (int i = 0; i < 8 && AtHome(strip) != wished; ++i) TapStrip(strip);
        ASSERT_EQ(AtHome(strip), wished);
    }

    /// A flick of the strip that lifts off while still moving.
    void Flick(const SwipeManager& strip, float worldDx) {
        const Vec2 from = strip.startContent;
        Drive::Hands& hands = driver->hands;
        hands.Down(Drive::Spot(from).pixels());
        driver->Step();
        for (int i = 1; i <= 4; ++i) {
            hands.Move(Drive::Spot(from + Vec2(worldDx * float(i) / 4, 0)).pixels());
            // The finger lifts in the same frame as its last move; a frame of rest in between
            // would take the motion out of the release.
            if (i == 4) hands.Up();
            driver->Step();
        }
        Wait(0.4f);
    }
};

TEST_F(BerryCarousels, ASpinMovesByItsThresholdAndStopsOnAnElement) {
    Start("MiniGame8");
    const Ref<BerryController> berry = Current();
    struct Case {
        float threshold, distance;
        int frames;
    };
    // Both cases fit a step that changes by 0.5 a frame: 8 frames give 0.5 × (1 + ... + 8) = 18,
    // and 53 frames give 0.5 × (1 + ... + 53) = 715.5.
    for (const Case& spin : {Case{-4.5f, 18, 8}, Case{-27, 715.5f, 53}}) {
        SwipeManager& strip = *berry->topSwipe;
        strip.points = {spin.threshold};
        Rewind(strip);
        const float before = ContentX(strip);
        strip.UpdateMainPosition();
        int frames = 0;
        for (float last = before; frames < 200; driver->Step()) {
            if (ContentX(strip) != last) ++frames;
            last = ContentX(strip);
            // The spin may begin only with the next step, so a strip that hasn't moved yet doesn't
            // count as stopped. Movement is counted before this check, which keeps the last moving
            // frame in the total. The limit of 200 ends the loop if the strip never stops.
            if (!strip.isShufle && frames > 0) break;
        }
        // The content runs towards negative x, hence before minus after.
        EXPECT_FLOAT_EQ(before - ContentX(strip), spin.distance) << spin.threshold;
        EXPECT_EQ(frames, spin.frames) << spin.threshold;
        EXPECT_EQ(strip.onSwipe, mySwitch::On);
        EXPECT_TRUE(AtHome(strip)) << "it rests on an element";
    }
}

TEST_F(BerryCarousels, ATapStepsRightAFlickLeftStepsLeftAndASlowDragSnapsToTheNearest) {
    Start("MiniGame8");
    const Ref<BerryController> berry = Current();
    SwipeManager& strip = *berry->bottomSwipe;
    const float spacing = strip.spacing;
    berry->berry.bSprite = nullptr; // No stop may be the right one, which would lock the strip.

    float before = ContentX(strip);
    Tap(Drive::Spot(strip.startContent));
    Wait(0.2f);
    EXPECT_NE(ContentX(strip), before + spacing) << "the snap takes its time";
    Wait(0.15f);
    EXPECT_FLOAT_EQ(ContentX(strip), before + spacing);

    before = ContentX(strip);
    Flick(strip, -1);
    EXPECT_FLOAT_EQ(ContentX(strip), before - spacing);
    before = ContentX(strip);
    Flick(strip, 1);
    EXPECT_FLOAT_EQ(ContentX(strip), before + spacing);

    // Slowly, a finger's 1.6 units turn the strip 3.84, which is nearer one step than none or two.
    before = ContentX(strip);
    // The strip travels 72 / 30 = 2.4 units for each unit of the finger, and 1.6 × 2.4 = 3.84.
    // Spread over 0.8 s the release is too slow for a flick, so the distance decides.
    Drag(Drive::Spot(strip.startContent), Drive::Spot(strip.startContent + Vec2(1.6f, 0)), 0.8f);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(ContentX(strip), before + spacing);
}

class BerryCarouselsScreens : public BerryCarousels, public testing::WithParamInterface<Engine::Size> {};

TEST_P(BerryCarouselsScreens, TheDragKeepsPaceWithTheFinger) {
    // The screen size has to be in the options before Start() uses them.
    options.size = GetParam();
    Start("MiniGame8");
    const Ref<BerryController> berry = Current();
    SwipeManager& strip = *berry->topSwipe;
    const float before = ContentX(strip);
    const Vec2 from = strip.startContent;
    driver->hands.Down(Drive::Spot(from).pixels());
    driver->Step();
    // The finger's path is given in world units and turned into pixels, so it covers the same 1.5
    // units on each screen and the content must travel 1.5 × 72 / 30 = 3.6. The strip is read
    // before the finger lifts, because a release snaps it to an element.
    driver->hands.Slide([&] { return Drive::Spot(from + Vec2(1.5f, 0)).pixels(); }, 0.5f);
    EXPECT_NEAR(ContentX(strip) - before, 1.5f * 72 / 30, 0.1f);
    driver->hands.Up();
}

// The shapes are 16:9, 4:3 and 20:9. Each size also gives its test a name such as 1024x768, and
// GoogleTest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(, BerryCarouselsScreens,
                         testing::Values(Engine::Size{1280, 720}, Engine::Size{1024, 768}, Engine::Size{1600, 720}),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

TEST_F(BerryCarousels, ARightHalfLocksItsStripAndBothRightRingOnceAndFly) {
    Start("MiniGame8");
    const Ref<BerryController> berry = Current();
    SwipeManager& top = *berry->topSwipe;
    SwipeManager& bottom = *berry->bottomSwipe;

    TapUntil(top, berry->berry.tSprite);
    EXPECT_TRUE(berry->topComplete);
    EXPECT_EQ(top.onSwipe, mySwitch::Off);
    EXPECT_EQ(bottom.onSwipe, mySwitch::On);
    const float locked = ContentX(top);
    TapStrip(top);
    EXPECT_EQ(ContentX(top), locked) << "a locked strip only clicks";
    EXPECT_FALSE(berry->isCompleted);

    TapUntil(bottom, berry->berry.bSprite);
    EXPECT_TRUE(berry->isCompleted);
    EXPECT_EQ(Count("bell ball"), 1);
    EXPECT_EQ(Count("CheckComplete called!"), 1);

    // It flies whole, and lands a third of its size.
    Wait(0.6f);
    EXPECT_EQ(top.elements.size(), 9u);
    EXPECT_EQ(AtHome(top), berry->berry.tSprite);
    EXPECT_EQ(AtHome(bottom), berry->berry.bSprite);
    // The node is switched off on landing, which marks the moment when its final scale and the
    // basket's count can be read.
    WaitUntil([&] { return !berry->node().isActiveInHierarchy(); }, 2);
    EXPECT_NEAR(berry->node().localScale().x, 0.3f, 1e-3f);
    EXPECT_EQ(The<BasketController>()->count(), 1);
}

TEST_F(BerryCarousels, MatchingWorksAfterEverySpin) {
    Start();
    for (const float threshold : {-4.5f, -9.f, -13.5f, -18.f, -22.5f, -27.f}) {
        // Going to the scene again gives each threshold a fresh berry without starting the whole
        // game anew.
        Do("goto MiniGame8");
        const Ref<BerryController> berry = Current();
        for (SwipeManager* strip : {berry->topSwipe.get(), berry->bottomSwipe.get()}) {
            strip->points = {threshold};
            Rewind(*strip);
            strip->UpdateMainPosition();
        }
        // One step sets both spins going. Without it Current() could return at once with strips
        // that haven't begun to move.
        driver->Step();
        ASSERT_TRUE(berry->topSwipe->isShufle);
        const Ref<BerryController> spun = Current();
        EXPECT_NE(AtHome(*spun->topSwipe), spun->berry.tSprite) << "a spin never stops on the wished half";
        TapUntil(*spun->topSwipe, spun->berry.tSprite);
        TapUntil(*spun->bottomSwipe, spun->berry.bSprite);
        EXPECT_TRUE(spun->isCompleted) << threshold;
        EXPECT_EQ(Count("bell ball"), 1) << threshold;
        // Count() searches what has been printed so far, so the text is emptied; otherwise the
        // second round would find two bells.
        printed.str({});
    }
}

TEST_F(BerryCarousels, ThreeDifferentBerriesAndThePanelOpensAfterTheCheer) {
    Start("MiniGame8");
    // A set drops duplicates, so a repeated berry would leave fewer than three names.
    std::set<std::string> wished;
    float third = 0;
    for (int i = 0; i < 3; ++i) {
        const Ref<BerryController> berry = Current();
        wished.insert(berry->berry.fullSprite->name());
        EXPECT_EQ(NodeAt("Thought/Body/Content/Wish")->Get<Engine::SpriteRenderer>()->sprite, berry->berry.fullSprite);
        TapUntil(*berry->topSwipe, berry->berry.tSprite);
        TapUntil(*berry->bottomSwipe, berry->berry.bSprite);
        // Overwritten each round, this ends as the time of the third berry, taken after the 0.4 s
        // that TapStrip() waits. The tolerance of 0.45 below makes room for that.
        third = Engine::Time::now();
    }
    EXPECT_EQ(wished.size(), 3u);
    const Ref<UIPanel> panel = The<UIPanel>();
    WaitUntil([&] { return panel->isShown(); }, 10);
    EXPECT_NEAR(Engine::Time::now() - third, 4.4f, 0.45f); // the last tap's wait counts
    EXPECT_EQ(MicroGamesController::BonusStarsCount, 1);
    EXPECT_EQ(Count("bell ball"), 3);
    EXPECT_EQ(The<BasketController>()->count(), 3);
}

TEST_F(BerryCarousels, TheFingerShowsSixSecondsAfterAReleaseAndGoesAtATouch) {
    Start("MiniGame8");
    const Ref<BerryController> berry = Current();
    const Ref<MiniGame8FingerTutorial> hint = The<MiniGame8FingerTutorial>();
    Tap(Drive::Spot(berry->bottomSwipe->startContent));
    // Together with the 0.4 s below, this probes 5.8 s and 6.2 s, on either side of the six-second
    // delay.
    Wait(5.8f);
    EXPECT_FALSE(hint->isShown());
    Wait(0.4f);
    EXPECT_TRUE(hint->isShown());

    // A press at (5, 3) misses the strips. It hides the hint, but its release starts no new
    // countdown, so 7 s go by without a finger.
    driver->hands.Down(Drive::Spot(Vec2(5, 3)).pixels());
    driver->Step();
    driver->Step();
    EXPECT_FALSE(hint->isShown());
    driver->hands.Up();
    Wait(7);
    EXPECT_FALSE(hint->isShown()) << "a touch beside the strips starts no hint";
}

TEST_F(BerryCarousels, NoFingerOverTheEndPanel) {
    Start("MiniGame8");
    Do("play");
    // Eight seconds outlast the hint's delay of six, so a hint that took no notice of the panel
    // would be showing by now.
    Wait(8);
    EXPECT_FALSE(The<MiniGame8FingerTutorial>()->isShown());
}

TEST_F(BerryCarousels, TheWordlessCheersPlayInEveryLanguage) {
    options.language = "English";
    Start("MiniGame8");
    Do("play");
    int cheers = 0;
    // Which of the four voices is heard isn't fixed, so their sum is checked: one cheer for each
    // of the three berries.
    for (const char* voice : {"pim-10", "pim-17", "pim-19", "pim-20"})
        cheers += Count(fmt::format("sound FX {}", voice));
    EXPECT_EQ(cheers, 3);
}

class BerryCarouselsIn : public BerryCarousels, public testing::WithParamInterface<const char*> {};

TEST_P(BerryCarouselsIn, PimloMovesHisMouthWhileHeCheersAFinishedBerry) {
    options.language = GetParam();
    Start("MiniGame8");
    Current();
    // Reporting a finished berry directly sets off the cheer without turning a strip.
    MiniGame8Controller::Instance->CheckComplete(TypeGlobalPosition::None);
    std::string cheer;
    WaitUntil(
        [&] {
            for (const char* voice : {"pim-10", "pim-17", "pim-19", "pim-20"})
                if (AudioControllerBase::IsSoundPlaying(voice)) cheer = voice;
            return !cheer.empty();
        },
        5);
    auto& pimlo = *NodeAt("Pimlo")->Get<Engine::SkeletonAnimation>();
    ExpectTalking(pimlo, cheer);
    Wait(0.5f);
    // Track 1 carries the mouth's movement, so it must hold no entry once the voice is over.
    EXPECT_FALSE(pimlo.state().current(1)) << "his mouth rests after " << cheer;
}

INSTANTIATE_TEST_SUITE_P(, BerryCarouselsIn, testing::Values("Russian", "English"));

TEST_F(BerryCarousels, ThePlainRuleCountsEachPlaceOnceAndEndsAtThree) {
    Start("MiniGame8");
    Current();
    MiniGame8Controller& game = *MiniGame8Controller::Instance;
    int started = 0;
    MiniGame8Controller::StartMicroGame.Add(&game, [&] { ++started; });
    // The qualified call fixes the function to MiniGame8Controller's own version; a plain virtual
    // call could reach an override in the class of the running controller.
    const auto place = [&](TypeGlobalPosition position) { game.MiniGame8Controller::CheckComplete(position); };

    // Left counts once though it is given twice, and None doesn't count at all, so these four
    // calls bring the counter to 2.
    for (const auto position :
         {TypeGlobalPosition::Left, TypeGlobalPosition::Left, TypeGlobalPosition::None, TypeGlobalPosition::Right})
        place(position);
    EXPECT_EQ(game.CountBerryIsNotCompleted, 2);
    EXPECT_EQ(Count("Left completed"), 1);
    EXPECT_FALSE(The<UIPanel>()->isShown());

    place(TypeGlobalPosition::Center);
    EXPECT_EQ(MicroGamesController::BonusStarsCount, 1);
    // The checks at 0.9 s and 1.1 s after the third place enclose the panel's delay of one second.
    Wait(0.9f);
    EXPECT_FALSE(The<UIPanel>()->isShown());
    Wait(0.2f);
    EXPECT_TRUE(The<UIPanel>()->isShown());
    // 1.1 s have gone by already, so this wait ends 0.1 s after MicroGameStartDelay, when the next
    // game must have been called for exactly once.
    Wait(MicroGamesController::MicroGameStartDelay - 1);
    EXPECT_EQ(started, 1);
}

}
