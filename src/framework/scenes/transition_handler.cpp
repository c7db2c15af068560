#include "framework/scenes/transition_handler.h"

#include "framework/ads/ads_interop.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/views/service_fade.h"

namespace Zelk::SceneManagement {

using ADS::Core::AdsInterop;
using Loader = SceneLoaderBase;

namespace {

float OrDefault(float duration) {
    return duration < 0 ? Loader::transition_duration() : duration;
}

/// A transition completes inside its own routine, and the loader then lets go of it.
Routine Holding([[maybe_unused]] std::shared_ptr<TransitionHandler> handler, Routine routine) {
    co_await std::move(routine);
}

}

TransitionHandler::TransitionHandler(std::string scene, float duration)
    : target_scene(std::move(scene)), fade_in_duration(OrDefault(duration)), fade_out_duration(fade_in_duration) {}

void TransitionHandler::AllowSceneActivation(bool allow) {
    Loader::LogMessage(fmt::format("Allow scene activation state changed to {}", allow ? "True" : "False"));
    allow_done_transition = allow;
}

void TransitionHandler::Stop() {
    const Transition running = Loader::GetTransitionHandler();
    if (!running) return;

    Loader::LogMessage("Stop transition action");
    running->loadAction.Stop();
    running->fade_out_duration = 0;
    running->Complete();
}

bool TransitionHandler::IsValid() {
    if (target_scene.empty() || target_scene == Loader::none_scene) {
        Loader::LogMessage("Switch to Null scene is impossible!", true);
        return false;
    }
    if (loadAction.wasStarted()) {
        Loader::LogMessage("The current transition is considered completed and cannot be reused.", true);
        return false;
    }
    loadState = LoadState::WaitOfPrepare;
    NextFrameCall::Add({this, &TransitionHandler::NextFrameInit});
    return true;
}

void TransitionHandler::NextFrameInit() {
    if (loadState != LoadState::WaitOfPrepare)
        return Loader::LogMessage("The call init the scene transition, was ignored since init already started.");

    const auto self = shared_from_this(); // Without a fade, the whole transition may pass inside this call.
    loadState = LoadState::Prepare;
    PrepareTransition();
}

void TransitionHandler::Cover(Action next) {
    const auto covered = [this, next] {
        const auto self = shared_from_this();
        // Stopping a transition interrupts its fade, and an interrupted fade calls back too.
        if (loadState != LoadState::Completed) next();
    };
    ServiceFade::FadeScreen(1, fade_in_duration, {this, covered}, fade_color);
}

void TransitionHandler::RaiseScreenObscured() const {
    if (!allow_screen_obscured_event) return;
    Loader::LogMessage("Call Screen Obscured event");
    Loader::OnScreenObscured.Invoke();
}

void TransitionHandler::ContinueAfterOffers(OfferReply reply) {
    // An ad that failed or closed inside the offer's own call has already said so, and will not again.
    if (reply == OfferReply::ShowWithAds && AdsInterop::isFullscreenAdVisible())
        ContinueAfterAd();
    else
        ContinueLoad();
}

void TransitionHandler::ContinueAfterAd() {
    AdsInterop::OnFullscreenAdVisibilityChanged.Add(this, &TransitionHandler::OnAdVisibilityChanged);
}

void TransitionHandler::OnAdVisibilityChanged(bool visible) {
    if (visible) return;
    AdsInterop::OnFullscreenAdVisibilityChanged.Remove(this, &TransitionHandler::OnAdVisibilityChanged);
    Loader::LogMessage("Continue transition after all offers done");
    ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
    if (loadAction.wasStarted() || loadState == LoadState::Completed)
        return Loader::LogMessage("The call to continue loading the scene, after processing the Scene Offers, was "
                                  "ignored since the load already started.");

    Loader::LogMessage("Start coroutine of Load scene resources");
    const auto self = shared_from_this();
    loadAction = CoroutineHandler::Start(Holding(self, LoadAction()));
}

Routine TransitionHandler::RunLoadPhase() {
    if (handle_loadables) co_await Loader::LoadResourcesAction();
}

Routine TransitionHandler::WaitOutAnimation(float start) const {
    const float left = animation_duration - (Time::realNow() - start);
    if (left > 0) co_await RealSeconds(left);
}

void TransitionHandler::Complete() {
    loadState = LoadState::Completed;
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0, fade_out_duration, nullptr, fade_color);
    Loader::LogMessage(fmt::format("Complete {}: {}", Engine::ShortTypeName(typeid(*this)), target_scene));
    Loader::transition_handler = nullptr;
}

TransitionHandler* Transition::operator->() const {
    if (!handler) throw Engine::EmptyRefError(typeid(TransitionHandler*));
    return handler.get();
}

Transition Transition::FadeInDuration(float seconds) const {
    return Set(&TransitionHandler::fade_in_duration, OrDefault(seconds));
}

Transition Transition::FadeOutDuration(float seconds) const {
    return Set(&TransitionHandler::fade_out_duration, OrDefault(seconds));
}

Transition Transition::AllowScreenObscuredEvent(bool allow) const {
    if (handler) Loader::LogMessage("Set Wait of allowance to complete transition");
    return Set(&TransitionHandler::allow_screen_obscured_event, allow);
}

Transition Transition::AllowSceneActivation(bool allow) const {
    if (handler) handler->AllowSceneActivation(allow);
    return *this;
}

}
