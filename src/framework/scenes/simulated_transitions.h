#pragma once

#include "engine/scene/world.h"
#include "framework/scenes/transition_handler.h"

namespace Zelk::SceneManagement {

/// What the transitions that keep the scene share. They fade to black and show no loading views.
class SimulatedTransition : public TransitionHandler {
protected:
    /// `screen_changed` is called as the screen starts to uncover, when the loader is free again.
    SimulatedTransition(std::string name, Action screen_changed, float duration);

    void PrepareTransition() final;
    virtual void OnCovered() = 0;
    /// The loadables, if any wait, and whatever else holds the cover.
    Routine WorkBehindCover(float start);
    void CompleteAndCallBack();

private:
    Action screen_changed;
};

/// Covers the screen for a full-screen ad, or just for a moment.
class SimulationTransitionHandler final : public SimulatedTransition {
public:
    /// Whoever `show_ads` calls must report the ad gone, even when there was none to show.
    SimulationTransitionHandler(Action screen_changed, Action show_ads, float duration);

private:
    void OnCovered() override;
    Routine LoadAction() override;

    Action show_ads;
};

/// Consults the offers as though a scene of the given name were being left, and shows an offer's scene on top of
/// the present one until that offer completes.
class SimulationTransitionOffersHandler final : public SimulatedTransition {
public:
    SimulationTransitionOffersHandler(const std::string& name, Action screen_changed, float duration)
        : SimulatedTransition(name, std::move(screen_changed), duration), transition_name(name) {}

    void CompleteOffer(ISceneOffer& offer) override;

private:
    void OnCovered() override;
    Routine ShowOfferScene(std::shared_ptr<Engine::SceneOperation> loading);
    Routine LoadAction() override;

    std::string transition_name;
    Engine::RoutineHandle showingOffer;
};

}
