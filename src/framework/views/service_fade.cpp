/*
 * Drives one shared screen cover and tells listed receivers when the screen starts to darken and
 * when it is clear. FadeScreen ends a running fade, then either sets the alpha at once or starts
 * the Fade routine; both ways finish in EndFade. The static fadeJob holds the one fade in
 * progress. Without a cover, the notices and the callback still go out immediately, so callers
 * need no special case.
 */
#include "framework/views/service_fade.h"

#include "framework/runtime/catched_exception.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/utils/motion.h"

namespace Zelk {

using Engine::RoutineHandle;

namespace {

/// The targets that count as covering and as clearing the screen.
struct Thresholds {
    float covering;
    float clearing;
};

// A target of 0.95 counts as covering with a cover, being above 0.9, but not without one, where it
// must exceed 0.99.
constexpr Thresholds withScreen{0.9f, 0.01f};
constexpr Thresholds withoutScreen{0.99f, 0.1f};

}

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback, Color background_color) {
    if (!CheckUIAgent(templatePath, true)) {
        if (target_alpha > withoutScreen.covering) Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        if (target_alpha < withoutScreen.clearing) Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
        callback();
        return {};
    }

    // This comes before any change to the cover, because the interrupted fade's callback runs here
    // and may alter the cover itself.
    FinishJob();
    agent->background->color = background_color == Color::clear ? agent->default_color : background_color;
    if (target_alpha > withScreen.covering) {
        Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
        agent->node().SetActive(true);
    }

    target_alpha = Engine::Clamp01(target_alpha);
    if (duration <= 0) {
        agent->fade_group->alpha = target_alpha;
        agent->EndFade(target_alpha, callback);
        return {};
    }

    const float multiplier = Utils::CalcMultiplier(agent->fade_group->alpha, target_alpha, duration);
    // The job is stored before the routine starts: should Fade finish within Start, it clears
    // fadeJob, and storing it afterwards would leave a finished job behind.
    const auto fade = fadeJob = std::make_shared<FadeJob>(FadeJob{target_alpha, multiplier, std::move(callback)});
    fade->job = CoroutineHandler::Start(agent->Fade(fade));
    return fade->job.isRunning() ? fade->job : RoutineHandle();
}

void ServiceFade::SetAlpha(float target_alpha) {
    if (!CheckUIAgent(templatePath, true)) return;
    FinishJob();
    agent->fade_group->alpha = Engine::Clamp01(target_alpha);
}

namespace {

bool Same(const Ref<IFadeCallbackReceiver>& listed, const Ref<IFadeCallbackReceiver>& receiver) {
    return listed == receiver || (listed && receiver && listed->IsSameReceiver(*receiver));
}

}

void ServiceFade::AddReceiver(const Ref<IFadeCallbackReceiver>& receiver) {
    std::erase(fade_receivers, nullptr);
    if (receiver && std::ranges::none_of(fade_receivers, [&](const auto& listed) { return Same(listed, receiver); }))
        fade_receivers.push_back(receiver);
}

void ServiceFade::RemoveReceiver(const Ref<IFadeCallbackReceiver>& receiver) {
    std::erase_if(fade_receivers, [&](const auto& listed) { return Same(listed, receiver); });
}

void ServiceFade::OnBecameAgent() {
    children = node().children();
    fade_group = node().Get<Engine::CanvasGroup>();
    background = node().Get<Engine::Graphic>();
    // FadeScreen overwrites the colour, so the original is kept for calls that pass Color::clear.
    default_color = background->color;
    node().SetActive(false);
}

Routine ServiceFade::Fade(std::shared_ptr<FadeJob> fade) {
    // A rate that is not positive skips the loop, which could otherwise run for ever. At a rate of
    // 0.5, a frame of 0.02 seconds moves alpha by 0.01.
    while (fade->multiplier > 0 && fade_group->alpha != fade->alpha) {
        fade_group->alpha = Engine::MoveTowards(fade_group->alpha, fade->alpha, fade->multiplier * Time::realDelta());
        co_await NextFrame();
    }
    // Cleared first, so that a callback starting a new fade does not find this one still listed
    // and run its callback twice.
    fadeJob = nullptr;
    EndFade(fade->alpha, fade->callback);
}

void ServiceFade::EndFade(float target_alpha, const Action& callback) {
    if (target_alpha < withScreen.clearing) {
        // Off before the notices and the callback, since either may start a covering fade that
        // switches the node on again.
        node().SetActive(false);
        Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
    }
    callback();
}

void ServiceFade::FinishJob() {
    // A loop, since the callback may itself start a fade, which would then fight the caller's.
    while (const auto fade = std::exchange(fadeJob, nullptr)) {
        Log::Warning("ServieFade ► The current dimming operation is interrupted to start a new one.");
        // EndFade is passed over here: an interrupted clearing fade neither switches the node off
        // nor announces a visible screen, and only its callback runs.
        fade->job.Stop();
        Utils::Try("Service Fade Callback", fade->callback);
    }
}

void ServiceFade::Tell(void (IFadeCallbackReceiver::*notice)()) {
    // Iterates over a copy, as a notice may add or remove receivers. One removed meanwhile is
    // skipped, and one added meanwhile waits for the next notice.
    for (const auto& receiver : std::vector(fade_receivers)) {
        const bool stillListed = receiver && std::ranges::count(fade_receivers, receiver) > 0;
        if (stillListed) Utils::Try("ServiceFade", [&] { ((*receiver).*notice)(); });
    }
}

void ServiceFade::SetChildrenActive(bool active) {
    if (!agent) return;
    for (const Ref<Node>& child : agent->children) child->SetActive(active);
}

}
