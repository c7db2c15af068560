/*
 * Checks what a pause does to time, sound, the pause panel, the sleep timeout and the back key.
 * The fixture starts the pause manager and then listens to it, so `heard` holds the changes in the
 * order they were announced. Pauses come from direct calls, from the Escape key and from the
 * application going to the background, and the tests set these sources against each other.
 */
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/sound/audio_listener.h"
#include "framework/ads/ads_interop.h"
#include "framework/localization/localization_manager.h"
#include "framework/scenes/scene_loader_test.h"
#include "framework/views/pause_panel.h"
#include "framework/views/warning_panel.h"
#include "support/touching.h"

using namespace Testing;
using namespace Zelk;
using Engine::Application;
using Engine::Key;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Pause : public SceneLoaderTest {
protected:
    Pause() {
        PauseManager::StaticAwake();
        PauseManager::OnPause.Add(this, [this](bool paused) { heard.push_back(paused); });
    }

    Ref<PausePanel> LoadPanel() {
        LoadScene(R"(
nodes:
- name: Canvas
  Canvas: {}
  Zelk.PausePanel: {pannel: Card, blocker: Blocker}
  children:
  - {name: Blocker, RectTransform: {stretch: true}, Image: {}}
  - {name: Card, RectTransform: {}})");
        RunFrames();
        return Get<PausePanel>("Canvas");
    }

    static void LeaveAndReturn() {
        Application::SetBackground(true);
        Application::SetBackground(false);
    }

    std::vector<bool> heard;
};

TEST_F(Pause, StopsTimeAndSoundWhateverElseSetsTheScale) {
    PauseManager::SetPause(true);
    PauseManager::SetPause(true);
    EXPECT_TRUE(Engine::AudioListener::isPaused());
    // Something else sets the scale during the pause; within a few frames it must be 0 again.
    Time::SetScale(1);
    RunFrames(3);
    EXPECT_EQ(Time::scale(), 0);

    PauseManager::TogglePause();
    RunFrames(3);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(Engine::AudioListener::isPaused());
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(Pause, TheBackgroundPausesButEndsNoPauseOfTheGamesOwn) {
    LeaveAndReturn();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(true, false));

    // While an ad covers the game, leaving and returning must announce nothing. `heard` was
    // emptied by the exchange above, so it would show even one change.
    ADS::Core::AdsInterop::SetFullscreenAdVisible(true);
    LeaveAndReturn();
    ADS::Core::AdsInterop::SetFullscreenAdVisible(false);
    EXPECT_THAT(heard, IsEmpty());

    PauseManager::SetPause(true);
    LeaveAndReturn();
    EXPECT_TRUE(PauseManager::IsPaused());
}

TEST_F(Pause, ThePanelFollowsThePauseAndEndsItWhenItGoes) {
    const auto panel = LoadPanel();
    HitKey(Key::Escape);
    EXPECT_TRUE(panel->isVisible());
    Run(0.3f);
    Tap({10, 10});
    EXPECT_FALSE(panel->isVisible());

    panel->IgnoreApplicationPause(false);
    // The trip to the background now opens the panel, which stays open after the return. Loading
    // another scene takes the panel away and that ends the pause, giving the last false.
    LeaveAndReturn();
    EXPECT_TRUE(panel->isVisible());
    Engine::World::Load("Levels");
    EXPECT_THAT(heard, ElementsAre(true, false, true, false));
}

TEST_F(Pause, ASleeplessSceneMayDimWhilePaused) {
    struct Sleepless final : SceneManagement::SleeplessSceneBaseOffer {
        SceneNames ScenesList() const override { return {"Test"}; }
    };
    // Added before the scene is loaded, so that the offer is known when the scene comes up.
    Loader::AddOffer(std::make_shared<Sleepless>());
    LoadPanel();
    PauseManager::SetPause(true);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), 60);
    PauseManager::SetPause(false);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::Screen::NeverSleep);
}

TEST_F(Pause, TheBackKeyAsksAboutQuittingExceptInATransition) {
    Localization::InitLocalization::Init();
    LoadScene("nodes: [{template: framework/quit_question}]");
    HitKey(Key::Escape);
    EXPECT_EQ(Get<Engine::Text>("Message")->text, "Do you want to quit?");
    HitKey(Key::Escape);
    HitKey(Key::Escape);
    EXPECT_FALSE(WarningPanel::IsShown()) << "it is still closing";

    // "Accept" has to be last: it leaves the panel open and a quit requested, while the other two
    // close it. The waits of 0.6 let the previous closing and then the new opening finish before
    // the next input.
    for (const std::string answer : {"Cancel", "Shade", "Accept"}) {
        Run(0.6f);
        HitKey(Key::Escape);
        Run(0.6f);
        Tap(answer == "Shade" ? Spot(10, 10) : Spot(NodeAt(answer)));
        EXPECT_EQ(Application::quitRequested(), answer == "Accept") << answer;
        EXPECT_EQ(WarningPanel::IsShown(), answer == "Accept") << answer;
    }

    // The panel is still open from "Accept", and Escape would normally close it. During the
    // transition the key does nothing, so it stays.
    Loader::SwitchToScene("Game");
    HitKey(Key::Escape);
    EXPECT_TRUE(WarningPanel::IsShown());
}

}
