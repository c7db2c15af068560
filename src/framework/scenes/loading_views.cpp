/*
 * Shows loading progress on screen. A LoadingView resets itself when enabled and then follows the
 * loader's progress event, and its subclasses turn that fraction into a fill, a text or a width.
 * LoadingReveal ignores progress and derives its fade and hop from the real time since it was
 * enabled.
 */
#include "framework/scenes/loading_views.h"

#include "engine/platform/device.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scenes/scene_loader_base.h"

#include <numbers>

namespace Zelk {

namespace {

bool WritesDecimalPoint(std::string_view language) {
    constexpr std::array languages{"English", "Chinese", "Japanese", "Korean", "Thai",
                                   "Hindi",   "Hebrew",  "Arabic",   "Unknown"};
    // Matches by prefix, so a longer name that begins with one of these counts too.
    return std::ranges::any_of(languages, [&](const char* each) { return language.starts_with(each); });
}

}

void LoadingView::OnEnable() {
    Clear();
    Listen(SceneManagement::SceneLoaderBase::OnLoadProgressChange, &LoadingView::Show);
}

void LoadingIndicator::Show(float progress) {
    node().Get<Engine::Image>()->fillAmount = progress;
}

void LoadingPercent::Show(float progress) {
    std::string number = fmt::format("{:.1f}", progress * 100);
    const bool point = WritesDecimalPoint(Engine::Device::systemLanguage());
    // A progress of 0.256 reads "25.6%" with a point and "25,6 %" with a comma.
    if (!point) std::ranges::replace(number, '.', ',');
    node().Get<Engine::Text>()->text = number + (point ? "%" : " %");
}

void LoadingPercent::Clear() {
    node().Get<Engine::Text>()->text.clear();
}

void LoadingProgressRect::Show(float progress) {
    node().Get<Engine::RectTransform>()->SetAnchorMax({progress, 1});
}

void LoadingReveal::Describe(Engine::Fields& field) {
    field("delay", delay);
    field("duration", duration);
    field("mascot", mascot);
    field("hopHeight", hopHeight);
    field("hopsPerSecond", hopsPerSecond);
}

void LoadingReveal::OnEnable() {
    shownAt = Time::realNow();
    // Sets the fade and pose for time zero at once, so nothing left from an earlier showing
    // remains.
    OnUpdate();
}

void LoadingReveal::OnUpdate() {
    const float elapsed = Time::realNow() - shownAt;
    // With the default values, 0.325 s after enabling gives (0.325 - 0.2) / 0.25, an alpha of 0.5.
    node().Get<Engine::CanvasGroup>()->alpha = Engine::InverseLerp(delay, delay + duration, elapsed);
    if (!mascot) return;

    constexpr float tilt = 5;
    // The absolute sine repeats every pi, so each hop takes one pi of phase. At 2 hops a second
    // the peak comes at 0.25 s and the landing at 0.5 s, while the cosine swings the tilt from 5
    // to -5.
    const float phase = elapsed * hopsPerSecond * std::numbers::pi_v<float>;
    mascot->SetLocalPosition(Vec2(0, hopHeight * std::abs(std::sin(phase))));
    mascot->SetLocalAngle(tilt * std::cos(phase));
}

}
