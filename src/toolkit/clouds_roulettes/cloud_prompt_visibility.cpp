/*
 * Shows a thought cloud by growing its trail and then its body, and hides it in the opposite
 * order. The steps are linked by delayed calls rather than by the tweens' completion. BeginChange
 * numbers each change, so a step of an older one can tell that it must not start scaling. Once
 * shown, the parts wobble in the tween group tweenQueueID until a hide is announced.
 */
#include "toolkit/clouds_roulettes/cloud_prompt_visibility.h"

#include "toolkit/common/q_virtual.h"

namespace Project::Shared::CloudPrompt {

using Orbek::QVirtual;

namespace {
constexpr float bodySeconds = 2 * CloudPromptVisibility::PartsScaleDuration;
}

void CloudPromptVisibility::OnCreate() {
    // The scales are recorded before HideCloud sets them to zero, or the trail would have nothing
    // to grow back to. Setting visible gets past HideCloud's early return.
    for (const Ref<Node>& part : pathParts) _pathPartsDefScale.push_back(part->localScale());
    visible = true;
    HideCloud(true);
}

void CloudPromptVisibility::OnDestroy() {
    QVirtual::KillAll();
}

void CloudPromptVisibility::ShowCloud(Action callback) {
    if (visible) return Announce(true, callback);
    const int change = BeginChange(true);

    ScaleTrail(true);
    const auto growBody = [this, change, callback] {
        // A show overtaken by a later change leaves the body alone but still goes on to its
        // announcement.
        if (change == changes) ScaleBody(1);
        AfterBody({this, [this, callback] { Announce(true, callback); }});
    };
    AfterTrail({this, growBody});
}

void CloudPromptVisibility::HideCloud(bool fast, Action callback) {
    if (!visible) return;
    const int change = BeginChange(false);

    if (fast) {
        partBig->SetLocalScale(0);
        for (const Ref<Node>& part : pathParts) part->SetLocalScale(0);
        return callback();
    }
    ScaleBody(0);
    const auto shrinkTrail = [this, change, callback] {
        if (change == changes) ScaleTrail(false);
        AfterTrail({this, [this, callback] { Announce(false, callback); }});
    };
    AfterBody({this, shrinkTrail});
}

int CloudPromptVisibility::BeginChange(bool nowVisible) {
    visible = nowVisible;
    bodyScaling.Kill();
    trailScaling.Kill();
    return ++changes;
}

void CloudPromptVisibility::ScaleBody(float scale) {
    bodyScaling = Tween::Scale(partBig, scale, bodySeconds).SetEase(Ease::InOutBack);
}

void CloudPromptVisibility::ScaleTrail(bool grow) {
    trailScaling = Tween::Sequence().SetTarget(*this);
    for (std::size_t step = 0; step < pathParts.size(); ++step) {
        // With three parts, growing visits 2, 1, 0 and shrinking 0, 1, 2.
        const std::size_t index = grow ? pathParts.size() - 1 - step : step;
        const Vec3 scale = grow ? _pathPartsDefScale[index] : Vec3(0);
        trailScaling.Append(Tween::Scale(pathParts[index], scale, PartsScaleDuration).SetEase(Ease::InOutBack));
    }
}

void CloudPromptVisibility::AfterBody(Action next) {
    Tween::DelayedCall(bodySeconds, Clock::Game, std::move(next));
}

void CloudPromptVisibility::AfterTrail(Action next) {
    // As long as ScaleTrail's whole sequence: with three parts, a show takes 3 + 2 = 5 part
    // durations, body included.
    const float seconds = PartsScaleDuration * float(pathParts.size());
    QVirtual::AddToQueueT(tweenQueueID, Tween::DelayedCall(seconds, Clock::Real, std::move(next)));
}

void CloudPromptVisibility::Announce(bool shown, const Action& callback) {
    // The callback runs before visible is tested, so a hide whose callback shows the cloud again
    // keeps the wobbling.
    callback();
    // A show announced twice must not add a second set of endless tweens.
    if (shown && !_isPunching) StartWobbling();
    if (!shown && _isPunching && !visible) QVirtual::KillQueueT(tweenQueueID);
    // If it is being shown again, the group holds that show's delayed call, and the wobbling simply goes on.
    if (shown || !visible) _isPunching = shown;
    CloudVisibilityChanged(shown);
}

void CloudPromptVisibility::StartWobbling() {
    const auto forEver = [this](Tween tween) { QVirtual::AddToQueueT(tweenQueueID, tween.SetLoops(Tween::endless)); };
    const Engine::Shake shake{Vec3(shakeStrength), shakeVibrato, shakeRandomness};

    forEver(Tween::ShakePosition(partBig, shakeDuration, shake).SetEase(Ease::Linear));
    for (const Ref<Node>& part : pathParts)
        forEver(Tween::ShakePosition(part, shakeDuration, shake).SetEase(Ease::Linear));
    // Width and height swing on partBigX and partBigY, since ScaleBody drives the scale of
    // partBig. The unequal lengths keep the two from moving in step.
    forEver(Tween::PunchScale(partBigX, {0.02f, 0, 0}, 3.4f, 1, 1));
    forEver(Tween::PunchScale(partBigY, {0, 0.03f, 0}, 5.2f, 1, 1));
}

void CloudPromptVisibility::Describe(Engine::Fields& field) {
    field("partBig", partBig);
    field("partBigX", partBigX);
    field("partBigY", partBigY);
    field("pathParts", pathParts);
    field("shakeStrength", shakeStrength);
    field("shakeDuration", shakeDuration);
    field("shakeVibrato", shakeVibrato);
    field("shakeRandomness", shakeRandomness);
    field("tweenQueueID", tweenQueueID);
    field.Method("ShowCloud", this, &CloudPromptVisibility::ShowFromContent);
    field.Method("HideCloud", this, &CloudPromptVisibility::HideFromContent);
}

}
