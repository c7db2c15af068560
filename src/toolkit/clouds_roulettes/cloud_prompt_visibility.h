#pragma once

#include "engine/prelude.h"

namespace Project::Shared::CloudPrompt {

/// A thought cloud that needs no animator: while it is shown, tweens keep it wobbling. It starts hidden.
/// When it is destroyed it kills everything in `QVirtual`.
class CloudPromptVisibility final : public Engine::Component {
public:
    /// Of one bubble of the trail; the cloud takes twice as long.
    static constexpr float PartsScaleDuration = 0.14f;

    /// Raised at the end of a change, but for a fast hiding.
    Engine::Event<bool> CloudVisibilityChanged;

    /// The cloud, and two nodes that squeeze it across and up.
    Ref<Node> partBig, partBigX, partBigY;
    /// The trail, from the cloud down to the character.
    std::vector<Ref<Node>> pathParts;

    float shakeStrength = 0.12f;
    float shakeDuration = 2;
    int shakeVibrato = 1;
    float shakeRandomness = 4;
    /// Its group in `QVirtual`.
    int tweenQueueID = 77;

    /// Whether it is shown or being shown.
    bool Visible() const { return visible; }

    /// One that is visible already calls back at once.
    void ShowCloud(Action callback = {});
    /// One that is hidden already never calls back.
    void HideCloud(bool fast = false, Action callback = {});

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void ShowFromContent() { ShowCloud(); }
    void HideFromContent(bool fast) { HideCloud(fast); }

    int BeginChange(bool nowVisible);
    void ScaleBody(float scale);
    void ScaleTrail(bool grow);
    void AfterBody(Action next);
    void AfterTrail(Action next);
    void Announce(bool shown, const Action& callback);
    void StartWobbling();

    bool visible = false;
    bool _isPunching = false;
    std::vector<Vec3> _pathPartsDefScale;
    /// Counts the changes. One that has been overtaken still calls back, but scales nothing more.
    int changes = 0;
    Tween bodyScaling, trailScaling;
};

}
