#pragma once

#include "engine/animator/animator.h"
#include "engine/prelude.h"

#include <vector>

namespace Project::Shared::CloudPrompt {

/// A character's thought: bubbles pop up one after another, and then the cloud. It starts hidden.
/// The parts grow in game time, and the end of a change is told in real time, even if another has begun since.
class AniCloudPromptVisibility final : public Engine::Component {
public:
    /// The extra seconds that the cloud itself takes to grow.
    static constexpr float LastPartDelay = 0.25f;

    /// Raised at the end of a change.
    Engine::Event<bool> CloudVisibilityChanged;

    /// The cloud, and then its trail down to the character.
    std::vector<Ref<Node>> cloudParts;
    float partsScaleDuration = 0.2f;

    /// Whether it is shown or being shown.
    bool isVisible() const { return _visible; }

    /// One that is visible already calls back at once; one still growing, when it has grown.
    void ShowCloud(Action callback = {});
    /// One that is hidden already never calls back.
    void HideCloud(bool fast = false, Action callback = {});

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;

    void BeginChange(bool visible);
    void AppendScaling(const Ref<Node>& part, float scale, float seconds);
    float partsSeconds() const { return partsScaleDuration * float(cloudParts.size() + 1); }
    void Announce(bool visible, const Action& callback);
    void AnnounceAfter(float seconds, bool visible, Action callback);

    Ref<Engine::Animator> _animator;
    bool _visible = false;
    /// Shown, but not yet at its full size.
    bool _growing = false;
    /// Calls for a show that came while it was growing.
    std::vector<Action> _waiting;
    Tween scaling;
};

}
