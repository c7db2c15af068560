/*
 * Scales a thought cloud's parts one after another. A change goes through BeginChange, which sets
 * the state and kills the old tween, and then builds one sequence. Its end is told by a separate
 * delayed call, so killing the sequence does not silence the announcement.
 */
#include "toolkit/clouds_roulettes/ani_cloud_prompt_visibility.h"

#include "audio/audio_controller.h"

#include <ranges>
#include <utility>

namespace Project::Shared::CloudPrompt {

void AniCloudPromptVisibility::OnCreate() {
    _animator = node().Get<Engine::Animator>();
    // HideCloud returns at once when _visible is false, which would leave the parts at their scene
    // size.
    _visible = true;
    HideCloud(true);
}

void AniCloudPromptVisibility::ShowCloud(Action callback) {
    // While it is still growing it is not yet shown: what is to go in it waits until it is.
    if (_visible && _growing) return _waiting.push_back(std::move(callback));
    if (_visible) return Announce(true, callback);
    BeginChange(true);
    _growing = true;

    scaling = Tween::Sequence().SetTarget(*this);
    for (const Ref<Node>& part : std::views::reverse(cloudParts))
        AppendScaling(part, 1, partsScaleDuration + (part == cloudParts.front() ? LastPartDelay : 0));

    AudioController::PlaySound("idea");
    // With three parts and the default duration, growing takes 0.2 + 0.2 + 0.45 = 0.85 seconds,
    // and this comes at 0.8 + 0.25 = 1.05.
    AnnounceAfter(partsSeconds() + LastPartDelay, true, std::move(callback));
}

void AniCloudPromptVisibility::HideCloud(bool fast, Action callback) {
    if (!_visible) return;
    BeginChange(false);

    if (fast) {
        for (const Ref<Node>& part : cloudParts) part->SetLocalScale(0);
        return Announce(false, callback);
    }
    scaling = Tween::Sequence().SetTarget(*this);
    for (const Ref<Node>& part : cloudParts) AppendScaling(part, 0, partsScaleDuration);
    AnnounceAfter(partsSeconds(), false, std::move(callback));
}

void AniCloudPromptVisibility::BeginChange(bool visible) {
    _visible = visible;
    _growing = false;
    // A hide drops the shows still waiting, and their callbacks are never called.
    _waiting.clear();
    if (_animator) _animator->SetEnabled(visible);
    scaling.Kill();
}

void AniCloudPromptVisibility::AppendScaling(const Ref<Node>& part, float scale, float seconds) {
    scaling.Append(Tween::Scale(part, scale, seconds).SetEase(Ease::InOutBack));
}

void AniCloudPromptVisibility::Announce(bool visible, const Action& callback) {
    callback();
    CloudVisibilityChanged(visible);
}

void AniCloudPromptVisibility::AnnounceAfter(float seconds, bool visible, Action callback) {
    Tween::DelayedCall(seconds, Clock::Real, this, [this, visible, callback] {
        if (visible) _growing = false;
        Announce(visible, callback);
        // The list is taken out first, so a callback that hides the cloud, and so clears _waiting,
        // does not disturb the loop.
        if (visible)
            for (const Action& waiting : std::exchange(_waiting, {})) Announce(true, waiting);
    });
}

void AniCloudPromptVisibility::Describe(Engine::Fields& field) {
    field("cloudParts", cloudParts);
    field("partsScaleDuration", partsScaleDuration);
}

}
