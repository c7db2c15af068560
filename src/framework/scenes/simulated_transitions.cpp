/*
 * Covers and uncovers the screen as a scene change would, while the player's scene stays loaded.
 * After the cover, one variant may show an ad and the other consults the offers, loading an
 * offer's scene on top of the current one. Both finish in LoadAction, which does the waiting work
 * behind the cover, completes and then calls back. In the variant with offers, target_scene
 * differs from transition_name while an offer has redirected it, and LoadAction relies on that
 * difference.
 */
#include "framework/scenes/simulated_transitions.h"

#include "engine/sound/audio_listener.h"
#include "framework/ads/ads_interop.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/views/service_fade.h"

namespace Zelk::SceneManagement {

using Engine::World;
using Loader = SceneLoaderBase;

namespace {

/// The scene beneath has a listener already.
void SwitchOffListener(const Engine::Scene& scene) {
    // Stops at the first root that yields a listener.
    for (const Ref<Node>& root : scene.root().children())
        if (const auto listener = root->Get<Engine::AudioListener>()) return listener->SetEnabled(false);
}

}

SimulatedTransition::SimulatedTransition(std::string name, Action screen_changed, float duration)
    : TransitionHandler(std::move(name), duration), screen_changed(std::move(screen_changed)) {
    // The scene stays in place, so no loading views are shown unless the flag is set again after
    // construction.
    visible_loading_ui = false;
    fade_color = Color::black;
}

void SimulatedTransition::PrepareTransition() {
    Loader::LogMessage("Prepare simulation transition without change scene");
    CoverThen(&SimulatedTransition::OnCovered);
}

Routine SimulatedTransition::WorkBehindCover(float start) {
    // Asked beforehand, so that the loading views do not appear when there is nothing to load.
    if (handle_loadables && Loader::IsResourcesAreWaiting()) {
        if (visible_loading_ui) ServiceFade::ShowLoadingUI();
        co_await RunLoadPhase();
    }
    co_await WaitOutAnimation(start);
    while (!allow_done_transition) co_await NextFrame();
}

void SimulatedTransition::CompleteAndCallBack() {
    // Completes first, so the callback runs after the transition's own work, and an exception in
    // it cannot prevent the completion.
    Complete();
    Loader::LogMessage("Simulation call Screen Changed event");
    Utils::Try(Loader::logTag() + "On Screen Changed", screen_changed);
}

SimulationTransitionHandler::SimulationTransitionHandler(Action screen_changed, Action show_ads, float duration)
    : SimulatedTransition(Loader::transition_simulation, std::move(screen_changed), duration),
      show_ads(std::move(show_ads)) {}

void SimulationTransitionHandler::OnCovered() {
    RaiseScreenObscured();
    // With a full-screen ad already visible, a second one is not requested.
    if (!show_ads || ADS::Core::AdsInterop::isFullscreenAdVisible()) return ContinueLoad();

    // Set up before the ad is requested, so that one which closes at once is not missed.
    ContinueAfterAd();
    // After a failure nobody would report the ad gone.
    if (!Utils::Try(Loader::logTag() + "show ads", show_ads)) ContinueLoad();
}

Routine SimulationTransitionHandler::LoadAction() {
    co_await WorkBehindCover(Time::realNow());
    CompleteAndCallBack();
}

void SimulationTransitionOffersHandler::OnCovered() {
    RaiseScreenObscured();
    // The given name plays the scene being left, so offers that list it respond although no scene
    // is left.
    const OfferReply reply = Loader::CheckAllOffers(transition_name, Loader::transition_simulation);
    if (reply != OfferReply::ShownNoAds) return ContinueAfterOffers(reply);

    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    Loader::LogMessage("Load Offer scene: " + target_scene);
    // Additive, so the player's scene survives underneath. The routine's handle is kept for
    // CompleteOffer to stop.
    if (const auto loading = World::LoadAsync(target_scene, Engine::LoadMode::Additive))
        showingOffer = CoroutineHandler::Start(ShowOfferScene(loading));
    else
        ContinueLoad();
}

Routine SimulationTransitionOffersHandler::ShowOfferScene(std::shared_ptr<Engine::SceneOperation> loading) {
    co_await WaitOutAnimation(Time::realNow());
    // The scene can be looked up and made active only once its load has finished; the cover fades
    // last, when everything behind it is ready.
    co_await loading->finished();

    const Ref<Engine::Scene> scene = World::FindScene(target_scene);
    SwitchOffListener(*scene);
    World::SetActiveScene(*scene);
    ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, fade_out_duration, nullptr, fade_color);
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
    Loader::LogMessage("Complete offer");
    // An offer may complete as soon as its scene is there, before that scene was ever uncovered.
    std::exchange(showingOffer, {}).Stop();
    // Covers the screen again before the offer's scene is unloaded. If ShowOfferScene were still
    // running, it could fade the screen in the meantime.
    CoverThen(&SimulationTransitionOffersHandler::ContinueLoad);
}

Routine SimulationTransitionOffersHandler::LoadAction() {
    const float start = Time::realNow();
    // The names differ after an offer's redirect. With "Level" as the name and an offer scene
    // "Rate", "Rate" is unloaded and the target becomes "Level" again; without a redirect both are
    // "Level" and the block is skipped.
    if (target_scene != transition_name) {
        const auto unloading = World::UnloadAsync(target_scene);
        co_await unloading->finished();
        target_scene = transition_name;
    }
    co_await WorkBehindCover(start);
    AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name);
    CompleteAndCallBack();
}

}
