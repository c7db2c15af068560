/*
 * Checks which sounds survive a scene change and what happens to requests made while the screen is
 * covered. CoverTheScreen starts a switch to "Next" and returns once AudioController refuses to
 * play; a loadable that waits on `loading` then holds the transition open. Tests move the load
 * progress by hand to cross the point where sounds are allowed again.
 */
#include "audio_test.h"
#include "framework/scenes/scene_loader_base.h"

using namespace testing;
using Zelk::SceneManagement::SceneLoaderBase;

namespace {

class SoundInTransitionTest : public Testing::AudioTest {
protected:
    SoundInTransitionTest() {
        AddContent("Next.scene.yaml", "nodes: []");
        LoadScene("nodes: []");
    }

    /// Starts for the next scene, and runs until the screen is covered. It stays so until `loading` is cleared.
    void CoverTheScreen() {
        AudioController::GetGroups();
        SceneLoaderBase::AddLoadable(std::make_shared<Zelk::LoadableObject::LoadableEnumerator>(Load(), "work"));
        SceneLoaderBase::SwitchToScene("Next");
        RunUntil([] { return !AudioController::IsValidPlay(); });
    }

    // The flag is read again on each frame through the fixture, so clearing it lets the load
    // finish on a later frame.
    Routine Load() {
        while (loading) co_await NextFrame();
    }

    Routine WaitFor(PlayingSound sound) { co_await sound; }

    bool loading = true;
};

TEST_F(SoundInTransitionTest, OnlyMusicPlaysOnBehindTheCover) {
    const PlayingSound music = AudioController::PlayMusic("long");
    AudioController::PlaySound("long").OnComplete(Note("complete")).OnStop(Note("effect"));
    AudioController::PlayVoice("long").OnStop(Note("voice"));
    CoverTheScreen();
    // The effect is cut short, so its completion listener stays silent.
    EXPECT_THAT(heard, ElementsAre("effect", "voice"));

    loading = false;
    RunUntil([] { return !SceneLoaderBase::IsLoadingLevel(); });
    EXPECT_TRUE(music);
    EXPECT_TRUE(AudioController::PlaySound("a"));
}

TEST_F(SoundInTransitionTest, RequestsAreRefusedUntilTheLoadIsPastHalfWay) {
    CoverTheScreen();
    // Exactly 0.5 is still refused; the progress has to be above it.
    SceneLoaderBase::ChangeLoadProgress(0.5f);
    EXPECT_FALSE(AudioController::PlaySound("a"));
    SceneLoaderBase::ChangeLoadProgress(0.51f);
    EXPECT_TRUE(AudioController::PlaySound("a"));
    SceneLoaderBase::ChangeLoadProgress(0.1f);
    // The progress of 0.1 alone would refuse the request; ending the transition lifts the ban.
    Zelk::SceneManagement::TransitionHandler::Stop();
    EXPECT_TRUE(AudioController::PlaySound("a"));
}

TEST_F(SoundInTransitionTest, ARefusedRequestOnlyStopsAndOnlyInItsOwnScene) {
    CoverTheScreen();
    const auto request = [&](const char* word) {
        // Progress is put back to 0 so that the request is refused.
        SceneLoaderBase::ChangeLoadProgress(0);
        return AudioController::Play("b").OnComplete(Note("complete")).OnStop(Note(word)).Start();
    };
    request("first");
    // The refused request reports its stop after 1 s, although "b" lasts 0.5 s, and never
    // completes.
    EXPECT_NEAR(RunUntil([&] { return !heard.empty(); }), 1, frame);

    const auto waiting = Engine::Scheduler::Start(*this, WaitFor(request("second")));
    RunFrames(2);
    EXPECT_TRUE(waiting.isRunning());
    // The scene is replaced before that second has passed. The pending stop listener is dropped
    // with it, but the waiting routine still ends.
    Engine::World::Load("Next");
    loading = false;
    Run(4);
    EXPECT_FALSE(waiting.isRunning());
    EXPECT_THAT(heard, ElementsAre("first"));
}

}
