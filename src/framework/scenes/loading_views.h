#pragma once

#include "engine/prelude.h"

namespace Zelk {

/// Shows a transition's progress for as long as it is enabled.
class LoadingView : public Engine::Component {
protected:
    virtual void Show(float progress) = 0;
    virtual void Clear() { Show(0); }

private:
    void OnEnable() final;
};

/// Fills the image on its node.
class LoadingIndicator final : public LoadingView {
    void Show(float progress) override;
};

/// Writes a percentage in the text on its node.
class LoadingPercent final : public LoadingView {
    void Show(float progress) override;
    void Clear() override;
};

/// Widens its node's rectangle.
class LoadingProgressRect final : public LoadingView {
    void Show(float progress) override;
};

/// Brings the group on its node in after a moment, so that a quick load does not flash it, and keeps its `mascot`
/// hopping, so that a slow one does not look stuck.
class LoadingReveal final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    /// Real seconds.
    float delay = 0.2f;
    float duration = 0.25f;
    Ref<Node> mascot;
    float hopHeight = 14;
    float hopsPerSecond = 2;

    float shownAt = 0;
};

}
