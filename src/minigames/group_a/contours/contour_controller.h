#pragma once

#include "engine/ui/text.h"
#include "minigames/group_a/contours/movable_point_controller.h"

namespace Project::Scripts::MiniGame5::Controllers {

/// A dot of a contour, and a place to drop the point.
class TargetPoint final : public Engine::Component, public Orbek::IDragNDrop3STarget {
public:
    /// Its place in the contour.
    int id = 0;
    Ref<Node> pointTransform;
    Ref<Engine::Text> numberText;
    /// Where its number goes.
    Ref<Node> pointPositionTransform;

    void Describe(Engine::Fields& field) override;
};

/// The dots of one picture, in order round its outline. The first drop picks the start, the second the way round,
/// and the contour is done when the point comes back to the start.
class ContourController final : public Engine::Component {
public:
    Engine::Event<> ContourComplete;
    Engine::Event<Ref<TargetPoint>> ContourStepComplete;
    /// The dots that the point may go to next.
    Engine::Event<std::vector<Ref<TargetPoint>>> ContourStepSelected;

    const Ref<MovablePointController>& PointController() const { return pointController; }
    const Ref<Node>& CharacterTransform() const { return characterTransform; }
    const std::vector<Ref<TargetPoint>>& Points() const { return points; }
    const std::vector<Ref<Engine::LineRenderer>>& LineRenderers() const { return _lineRenderers; }
    const std::vector<Ref<TargetPoint>>& ActivePoints() const { return _activePoints; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnDragEndTarget(bool success, const Orbek::DragNDrop3S::Target& target);
    void Reached(const Ref<TargetPoint>& dot);
    void NextLine();
    const Ref<TargetPoint>& Neighbour(const TargetPoint& dot, bool increasing) const;
    void SelectTargets(std::vector<Ref<TargetPoint>> dots);

    std::vector<Ref<TargetPoint>> points;
    Ref<MovablePointController> pointController;
    Ref<Node> characterTransform;
    Ref<Node> lineRenderersHolder;

    std::vector<Ref<TargetPoint>> _activePoints;
    std::vector<Ref<Engine::LineRenderer>> _lineRenderers;
    int _currentLineRendererIndex = -1;
    /// True: the ids grow.
    bool _direction = true;
    bool _directionDefined = false;
};

}
