#pragma once

#include "ads/ads_manager.h"
#include "ads/module.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/test_ad_network.h"
#include "shell/scene_list/scene_loader.h"
#include "support/framework_test.h"
#include "support/touching.h"

namespace Testing {

/// The framework and the ads, with the test network, in bare stand-ins for the game's scenes.
class AdsTest : public FrameworkTest {
protected:
    using AdsInterop = Zelk::ADS::Core::AdsInterop;
    using AdsManager = Zelk::AdsManager;
    using Scenes = Zelk::Scenes;

    AdsTest() {
        Zelk::ADS::Register(registry());
        for (const Scenes scene : Engine::EnumValues<Scenes>())
            if (scene != Scenes::None) AddContent(Engine::EnumName(scene) + ".scene.yaml", bareScene);
    }

    /// In the main menu, before there is a manager.
    static void Start() {
        Engine::World::Start();
        Run(2);
    }
    static void StartWithManager() {
        Start();
        RunUntil([] { return bool(AdsManager::current); });
        RunFrames(2);
    }

    /// As far as an ad lets it.
    static void GoTo(Scenes scene) {
        Zelk::SceneLoader::SwitchToScene(scene);
        Run(2);
    }
    static void CloseAd() {
        Tap(NodeAt("Close Ad"));
        RunFrames(2);
    }
    static bool IsShown(const char* name) { return bool(Engine::World::FindNode(name)); }

    /// A callback that writes the word in `heard`.
    Action Say(std::string word) {
        return {this, [this, word] { heard.push_back(word); }};
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    static constexpr const char* bareScene = R"(
        nodes:
          - {name: Main Camera, position: [0, 0, -10], Camera: {size: 5}, children: [{template: ads/banner_guard}]}
          - {name: Toy, SpriteRenderer: {sprite: common/ui/Square, sortingLayer: Front}, BoxCollider: {size: [30, 30]}})";

    std::shared_ptr<Engine::TestAdNetwork> network = Engine::TestAdNetwork::Install();
    std::vector<std::string> heard;
};

}
