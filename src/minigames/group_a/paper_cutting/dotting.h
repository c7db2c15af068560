/*
 * Declares the component that turns taps on its collider into a star's walk round a figure's dots.
 * A press goes through OnPressed to OnTap, and from there steps run one by one until index passes
 * the number of dots. The end is announced through the static OnComplete.
 */
#pragma once

#include "engine/graphics/line_renderer.h"
#include "engine/input/press_handler.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "minigames/group_a/paper_cutting/items.h"

#include <deque>

namespace Orbek::MiniGame7 {

/// The dots round a figure's outline. Each tap sends the star on to the next dot, drawing the cut behind it;
/// the tap after the outline has closed finishes the cut.
class DottingFigureController final : public Engine::Component, public Engine::PressHandler {
public:
    // Raised DottingCompleteDelay real seconds after the finishing tap; taps are already off by
    // then.
    static inline Engine::Event<> OnComplete;

    static constexpr float DottingCompleteDelay = 1.0f;
    static constexpr float DotFadeDuration = 0.4f;
    static constexpr const char* DotSpriteSortindLayer = "Front";
    static constexpr int DotSpriteSortingOrder = 8;
    static constexpr float DottedSpriteAlpha = 0.3f;
    static constexpr float MoveStarDuration = 0.6f;
    /// Taps beyond these are not kept.
    static constexpr std::size_t queued_steps_max = 2;

    Vec3 DotScale{0.7f, 0.7f, 0};

    void InstantiateDots(const DottedFigure& figure, const Ref<Node>& target);
    void RotateDot(const Ref<Node>& dot);
    void SetActive(bool active);
    void ActiveNextDot();
    void CheckMoveTweenQueue();
    void CheckDottingComplete();
    void DrawLine(int i);
    void AddLinePosition(Vec3 position);
    void ClaerAll();
    void OnTap();

    const std::vector<Ref<Node>>& Dots() const { return _dots; }
    int Index() const { return index; }
    bool IsComplete() const { return _complete; }
    /// Whether taps count now.
    bool IsActive() const { return _collider && _collider->isEnabled(); }
    const Ref<Engine::Collider>& TapArea() const { return _collider; }
    const Ref<Engine::LineRenderer>& Line() const { return _lineRenderer; }
    const Ref<Engine::SpriteRenderer>& Star() const { return _activeDotSpriteRenderer; }

    void Describe(Engine::Fields& field) override;

private:
    using Step = void (DottingFigureController::*)();

    void OnCreate() override;
    void OnPressed(const Engine::Touch&) override { OnTap(); }
    void MoveEnded(int step, int dot);

    static inline const Vec3 _d360{0, 0, 360};
    static inline const Vec3 _dm360{0, 0, -360};

    Ref<Engine::LineRenderer> _lineRenderer;
    Ref<Engine::SpriteRenderer> _activeDotSpriteRenderer;
    Ref<Engine::Collider> _collider;
    float _dotsRotationDuration = 4;
    Ref<Engine::ParticleSystem> _explosionParticles;

    std::vector<Ref<Node>> _dots;
    // Steps taken so far, not the dot the star is on: with 5 dots it is 5 once the star is sent
    // back to dot 0, and 6 after the finishing tap.
    int index = 0;
    Ref<Node> _target;
    Ref<Node> _dottedSpriteHolder;
    Tween _activeDotRotationTween;
    std::deque<Step> _moveTweenQueue;
    // Guards the running of queued steps. It can be false while the star is still travelling,
    // since ActiveNextDot looks at the queue before starting its move.
    bool _isMoving = false;
    // Set by the finishing tap and cleared by the next InstantiateDots, not by ClaerAll.
    bool _complete = false;
};

}
