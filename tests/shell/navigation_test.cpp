/*
 * Tests the ways from one scene to another: by button, by back key and by direct order. The tests
 * start in a small scene, Hall, with two buttons set well apart and a node that answers the back
 * key. They then check which scene comes up, who is told of it, and that a change once begun is
 * not diverted by further input.
 */
#include "framework/analytics/analytics_manager.h"
#include "shell/scene_list/scene_loader.h"
#include "support/game/game_test.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using Zelk::SceneLoader;
using Zelk::Scenes;

class NavigationTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Start("MainMenu");
        AddContent("Hall.scene.yaml", R"(
using: [Zelk.SceneManagement]
nodes:
  - {name: Key, SwitchBackToScene: {sceneName: Levels, target_scene: MainMenu}}
  - name: Canvas
    Canvas: {}
    children:
      - {name: Named, position: [-300, 0], Image: {}, GoToSceneButton: {safeTarget: Levels, target: MainMenu, resetGameMode: true}}
      - {name: Out, position: [300, 0], Image: {}, Button: {onClick: {call: Go}}, GoToScene: {target: MainMenu}}
)");
        Do("goto Hall");
    }
};

TEST_F(NavigationTest, ChangesOfSceneAreToldWhileAnyoneListens) {
    std::vector<std::pair<Scenes, Scenes>> told;
    // The handler writes into a local vector, so it is taken off again before the test ends. It is
    // kept in a variable because Remove needs the same handler that was added.
    const SceneLoader::SceneLoadedEvent::Handler listener(Engine::unowned,
                                                          [&](Scenes from, Scenes to) { told.emplace_back(from, to); });
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::None);
    SceneLoader::OnSceneLoaded.Add(listener);
    Do("goto Levels; goto MainMenu");
    SceneLoader::OnSceneLoaded.Remove(listener);
    // This change comes after the removal: it must not reach the list, yet the current scene still
    // follows it.
    Do("goto Levels");

    EXPECT_THAT(told, ElementsAre(Pair(Scenes::None, Scenes::Levels), Pair(Scenes::Levels, Scenes::MainMenu)));
    EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Levels);
}

TEST_F(NavigationTest, AScenesNameWinsOverTheListedTarget) {
    // A value other than 0 is needed to see that the button resets the mode.
    Zelk::AnalyticsManager::game_mode = 2;
    Tap(NodeAt("Named"));
    WaitForScene("Levels");
    EXPECT_EQ(Zelk::AnalyticsManager::game_mode, 0);

    // The back key's node also has both a name and a listed target, and here too the name must
    // win.
    Do("goto Hall; key escape");
    WaitForScene("Levels");
}

// A child's fingers come down together on the ways out and are lifted one by one, or all at once: the first way
// taken is the only one, and the others are no error.
TEST_F(NavigationTest, MoreFingersOnTheWaysOutAreLetPass) {
    for (const bool atOnce : {false, true}) {
        for (const auto& [first, scene] : {std::pair{"Named", "Levels"}, std::pair{"Out", "MainMenu"}}) {
            Do("goto Hall");
            // The way under test gets two fingers and the other one. For "Out" these are fingers 0
            // and 2, with finger 1 on "Named". Finger 0 is lifted first, so its button decides the
            // scene.
            const char* buttons[] = {first, "Named", "Out"};
            for (int finger = 0; finger < 3; ++finger)
                driver->hands.Down(Drive::Spot(NodeAt(buttons[finger])).pixels(), finger);
            Do("wait 0.1");
            if (atOnce) {
                // No frame passes between these lifts, so the game meets all three together.
                for (int finger = 0; finger < 3; ++finger) driver->hands.Up(finger);
                Do("wait 0.1");
            } else {
                Do("up 0; up 1; up 2");
            }
            WaitForScene(scene);
        }
    }
}

TEST_F(NavigationTest, LeavingKillsEvenLastingTweensAndIsNotTurnedByTheBackKey) {
    // The node outlives the scene and its tween runs for 100 seconds, so neither would end by
    // itself during the test.
    const Ref<Node> lasting = Node::Create("Lasting");
    lasting->KeepAcrossScenes();
    const Tween tween = Tween::MoveX(lasting, 100, 100);

    Tap(NodeAt("Out"));
    Do("key escape");
    // This is checked before the new scene is awaited, as the tween must end when the leaving
    // begins.
    EXPECT_FALSE(tween.isActive());
    WaitForScene("MainMenu");
    // The extra time would show a second change of scene set off by the back key.
    Wait(2);
    EXPECT_EQ(sceneName(), "MainMenu");
}

}
