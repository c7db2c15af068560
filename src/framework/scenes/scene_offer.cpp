/*
 * Decides when an offer acts on a transition, and how the player gets back on course afterwards.
 * SceneOfferBase checks its conditions in TryShow and redirects the running transition to its own
 * scene; OnComplete later starts the interval and hands over to CompleteOffer, which resumes the
 * journey. SleeplessSceneBaseOffer redirects nothing and uses the consult only to set the
 * display's sleep timeout.
 */
#include "framework/scenes/scene_offer.h"

#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "framework/scenes/scene_loader_base.h"

namespace Zelk::SceneManagement {

bool SceneOfferBase::IsEmpty() const {
    return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene());
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene == OfferScene()) {
        Log::Error("You can't call transition to {}! You must configure offer handler in CustomSettings scripts.",
                   OfferScene());
        return OfferReply::Skipped;
    }
    // By default a reload of the same scene brings up no offer.
    if (!allowOnSameScene && current_scene == target_scene) return OfferReply::Skipped;
    if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;

    // OnShow runs before the redirect, so target_scene() still gives the player's destination in
    // there.
    const OfferReply reply = OnShow(current_scene);
    SceneLoaderBase::SetTargetScene(OfferScene());
    return reply;
}

// The online requirement lives only here, so an override that does not call this one drops it.
bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    return Engine::Device::isOnline() && ScenesList().contains(current_scene);
}

void SceneOfferBase::OnComplete() {
    // The interval counts from completion, not from showing. It is stamped before the hand-over so
    // that the consults that follow already see it.
    last_show_time = Time::now();
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

// Completed at 100 with an interval of 65, the offer may act again once the time is past 165. The
// initial lowest float lets the first showing through at once.
bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) const {
    return Time::now() > last_show_time + Interval(current_scene);
}

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) const {
    return scene_name.empty() || scene_name == SceneLoaderBase::none_scene || !SceneExistInBuild(scene_name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) const {
    if (Engine::World::CanLoad(scene_name)) return true;
    if (Engine::Device::isDebugBuild())
        Log::Error("{}: scene {} in build not found and offer logic is disabled.", Engine::ShortTypeName(typeid(*this)),
                   OfferScene());
    return false;
}

std::string SceneOfferBase::target_scene() {
    return SceneLoaderBase::GetTargetSceneName();
}

bool SleeplessSceneBaseOffer::IsEmpty() const {
    // A display that never sleeps is set up once, right here. Reporting empty then keeps the offer
    // out of the list, as no scene change matters to it.
    if (!IsNeverSleepScreen()) return ScenesList().empty();
    SetSleepTimeout(true);
    return true;
}

bool SleeplessSceneBaseOffer::IsValid() const {
    if (!ScenesList().empty()) return true;
    // The list of scenes has become empty since the offer was accepted, so the usual timeout is
    // restored before the loader drops it.
    SetSleepTimeout(false);
    return false;
}

// The reply is Skipped in every case, so offers of lower priority still get their turn. A reload
// leaves the timeout as it is.
OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene != current_scene) SetSleepTimeout(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
    constexpr int usualTimeout = 60;
    Engine::Screen::SetSleepTimeout(neverSleep ? Engine::Screen::NeverSleep : usualTimeout);
}

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    // A transition still runs when the offer's scene was opened in the middle of a simulated one,
    // and that transition finishes the job itself. Otherwise the redirecting switch has ended, and
    // a new one goes to the suspended scene.
    if (const Transition running = SceneLoaderBase::GetTransitionHandler()) return running->CompleteOffer(offer);

    const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
    SceneLoaderBase::LogMessage("Complete Offer and continue load: " + suspended);
    SceneLoaderBase::SwitchToScene(suspended);
}

}
