#pragma once

#include "framework/scenes/scene_loader_base.h"
#include "framework/views/service_fade.h"
#include "support/framework_test.h"

namespace Testing {

using Loader = Zelk::SceneManagement::SceneLoaderBase;

/// An offer that does what the test gives it to do.
struct ScriptedOffer final : Zelk::ISceneOffer {
    ScriptedOffer(int rank, std::function<Zelk::OfferReply()> show) : rank(rank), show(std::move(show)) {}

    static std::shared_ptr<ScriptedOffer> Add(int rank, std::function<Zelk::OfferReply()> show) {
        const auto offer = std::make_shared<ScriptedOffer>(rank, std::move(show));
        Loader::AddOffer(offer);
        return offer;
    }

    bool IsEmpty() const override { return false; }
    bool IsValid() const override { return true; }
    int priority() const override { return rank; }
    Zelk::OfferReply TryShow(const std::string&, const std::string&) override { return show(); }
    Zelk::SceneNames ScenesList() const override { return {}; }
    std::string OfferScene() const override { return {}; }

    int rank;
    std::function<Zelk::OfferReply()> show;
};

/// Begins in "Levels", one of a few empty scenes.
class SceneLoaderTest : public FrameworkTest {
protected:
    SceneLoaderTest() {
        for (const std::string name : {"MainMenu", "Levels", "Game", "OfferScene"})
            AddContent(name + ".scene.yaml", "nodes: [{name: Ear, AudioListener: {}}]");
        Engine::World::Load("Levels");
    }
    // The loader's offers outlive the test; a scripted one may write to its locals.
    void TearDown() override {
        Loader::RemoveOffers<ScriptedOffer>();
        FrameworkTest::TearDown();
    }

    static std::string scene() { return Loader::GetCurrentSceneName(); }
    static float cover() { return Get<Engine::CanvasGroup>("FadeScreen")->alpha; }

    /// Runs until the loader is free, and answers the seconds that took.
    static float Finish() {
        return RunUntil([] { return !Loader::IsLoadingLevel(); }, 10);
    }
    /// The whole of a switch, with the fade back.
    static void Go(const std::string& target) {
        Loader::SwitchToScene(target);
        Finish();
        Run(0.6f);
    }
};

/// Redirects to "OfferScene" on leaving "Levels".
struct RedirectingOffer : Zelk::SceneManagement::SceneOfferBase {
    int priority() const override { return 50; }
    Zelk::SceneNames ScenesList() const override { return {"Levels"}; }
    std::string OfferScene() const override { return "OfferScene"; }
};

}
