/*
 * Tests the services set up at the start of the game: the pause, the stored volume settings and
 * the input manager that passes touches to receivers. The input test lays out its own scene so
 * that pixels convert simply to world units, and uses a small receiver that records where it was
 * told the finger went.
 */
#include "engine/platform/preferences.h"
#include "framework/views/pause_manager.h"
#include "shell/startup/game_settings.h"
#include "shell/startup/input_manager.h"
#include "support/game/game_test.h"

namespace {

using StartupTest = Testing::GameTest;

// Keeps the last point it was given. Until a move arrives there is none, and reading it with
// value() throws and so fails the test.
class Swipe final : public SwipeButtonLevels {
public:
    bool OnTouchMove(Vec2 point) override {
        lastMove = point;
        return true;
    }

    std::optional<Vec2> lastMove;
};

TEST_F(StartupTest, APauseHoldsRealTimeTweensAndItsEndPlaysThemAll) {
    Start("MainMenu");
    const Tween running = Tween::Timer(10).SetClock(Clock::Real);
    const Tween held = Tween::Timer(10);
    // This one is paused by hand before the game is. The end of the pause sets it going as well,
    // so a tween's own pause does not survive it.
    held.Pause();

    Zelk::PauseManager::SetPause(true);
    Wait(1);
    EXPECT_EQ(running.elapsed(), 0);

    Zelk::PauseManager::SetPause(false);
    Wait(1);
    EXPECT_NEAR(running.elapsed(), 1, 0.05f);
    EXPECT_TRUE(held.isPlaying());
}

TEST_F(StartupTest, TheSettingsAreStoredAndMusicSharesTheSoundsSwitch) {
    Start("MainMenu");
    float told = 1;
    // The listener owns the callback. It is declared after the variable that the callback writes
    // to, and so is destroyed before it.
    const Engine::Object listener;
    GameSettings::OnMusicVolumeChanged().Add(&listener, [&](float volume) { told = volume; });
    GameSettings::SetMusicVol(0.5f);
    EXPECT_LT(told, 1);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("zelkgroupvolumeMUSIC"), 0.5f);
    EXPECT_FLOAT_EQ(GameSettings::GetSoundsVol(), 1);

    GameSettings::EnableMusic(false);
    EXPECT_FALSE(GameSettings::IsSoundsEnabled());
}

TEST_F(StartupTest, AFocusedReceiverFollowsTheFingerBeyondItsCollider) {
    Start("MainMenu");
    AddContent("Pads.scene.yaml", R"(
nodes:
  - {name: Main Camera, position: [0, 0, -10], Camera: {size: 3.6}}
  - {name: Pad, layer: Touchable, BoxCollider: {size: [2, 2]}}
  - {name: Elsewhere, position: [-4, 0], BoxCollider: {size: [2, 2]}}
  - {name: Spare, InputManager: {}}
)");
    Do("goto Pads");
    const auto pad = NodeAt("Pad")->Add<Swipe>();
    const auto elsewhere = NodeAt("Elsewhere")->Add<Swipe>();
    const InputManager& input = InputManager::Instance();
    EXPECT_EQ(input.node().name, "InputManager");
    // An input manager already exists, so the one in the scene does not stay on its node.
    EXPECT_FALSE(NodeAt("Spare")->Get<InputManager>());

    driver->hands.Down({640, 360});
    driver->Step();
    EXPECT_TRUE(pad->IsFocused());
    // The camera shows 7.2 units over 720 pixels, so 100 pixels are one unit. The finger moves 300
    // pixels to x = 3, while the pad ends at x = 1, and the focused pad must still be told.
    driver->hands.Move({940, 360});
    driver->Step();
    EXPECT_NEAR(pad->lastMove.value().x, 3, 0.01f);
    EXPECT_NEAR(input.GetDeltaPosition().x, 3, 0.01f);
    Do("up; wait 0.1");
    EXPECT_FALSE(input.HasFocusedObjects());

    // Pixel 240 is x = -4, the middle of Elsewhere. The new touch also starts its movement from
    // zero, with nothing left of the last one.
    driver->hands.Down({240, 360});
    driver->Step();
    EXPECT_EQ(input.GetDeltaPosition(), Vec2(0));
    EXPECT_FALSE(elsewhere->IsFocused()) << "it is not on the touchable layer";
}

}
