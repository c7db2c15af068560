/*
 * Lets the player trace a closed contour by dragging a point from dot to dot. Each successful drag
 * goes to Reached, which numbers the dot, fixes the line just drawn, moves the resting point there
 * and offers the next targets. The second dot settles the direction for the rest, and the contour
 * is complete when the trace has come back to its first dot.
 */
#include "minigames/group_a/contours/contour_controller.h"

#include "audio/audio_controller.h"

namespace Project::Scripts::MiniGame5::Controllers {

void TargetPoint::Describe(Engine::Fields& field) {
    field("id", id);
    field("pointTransform", pointTransform);
    field("numberText", numberText);
    field("pointPositionTransform", pointPositionTransform);
}

void ContourController::Describe(Engine::Fields& field) {
    field("points", points);
    field("pointController", pointController);
    field("characterTransform", characterTransform);
    field("lineRenderersHolder", lineRenderersHolder);
}

void ContourController::OnCreate() {
    _activePoints.clear();
    _lineRenderers.clear();
    // A triangle takes four visits, the last one closing it, and NextLine runs on each of them,
    // hence one line more than there are points.
    for (std::size_t i = 0; i < points.size() + 1; ++i) {
        const Ref<Node> line = pointController->LineTemplate()->Instantiate(lineRenderersHolder);
        _lineRenderers.push_back(line->Get<Engine::LineRenderer>());
    }
    _currentLineRendererIndex = -1;
}

void ContourController::OnEnable() {
    Listen(pointController, &MovablePointController::DragEndTarget, &ContourController::OnDragEndTarget);
}

void ContourController::OnDestroy() {
    ContourComplete.Clear();
    ContourStepComplete.Clear();
    ContourStepSelected.Clear();
}

void ContourController::OnDragEndTarget(bool success, const Orbek::DragNDrop3S::Target& target) {
    if (!success) return;
    const Ref<TargetPoint> dot = target.As<TargetPoint>();
    if (!dot) throw std::runtime_error("Can't cast to TargetPoint!");
    Reached(dot);
}

void ContourController::Reached(const Ref<TargetPoint>& dot) {
    AudioController::PlaySound("numbers");
    if (!AudioController::IsSoundPlaying("stars")) AudioController::PlaySound("stars");

    // The closing visit skips this, so the first dot keeps its 1.
    if (_activePoints.size() < points.size()) dot->numberText->text = std::to_string(_activePoints.size() + 1);
    ContourStepComplete(dot);
    _activePoints.push_back(dot);

    // The first dot has no line leading to it. Later ones need the old resting position, so this
    // comes before SetRestPosition.
    if (_currentLineRendererIndex >= 0)
        _lineRenderers.at(_currentLineRendererIndex)->points = {pointController->RestPosition(),
                                                                dot->node().position()};
    pointController->SetRestPosition(dot->node().position());
    NextLine();

    if (_activePoints.size() > points.size()) {
        pointController->SetActive(false);
        ContourComplete();
        return;
    }

    if (!_directionDefined && _activePoints.size() == 1) {
        SelectTargets({Neighbour(*dot, false), Neighbour(*dot, true)});
        return;
    }
    if (!_directionDefined) {
        // With four dots, going from 0 to 3 makes the increasing neighbour of 3 the first dot, so
        // the trace runs downwards and offers 2 next.
        _direction = Neighbour(*dot, true) != _activePoints.front();
        _directionDefined = true;
    }
    SelectTargets({Neighbour(*dot, _direction)});
}

void ContourController::NextLine() {
    if (_currentLineRendererIndex + 1 >= std::ssize(_lineRenderers)) return;
    pointController->SetCurrentLine(_lineRenderers.at(++_currentLineRendererIndex));
}

const Ref<TargetPoint>& ContourController::Neighbour(const TargetPoint& dot, bool increasing) const {
    const int count = static_cast<int>(points.size());
    // Ids must run from 0 in the order of points. Adding count - 1 steps back without going
    // negative: from 0 of 4 it gives 3.
    return points.at(static_cast<std::size_t>((dot.id + (increasing ? 1 : count - 1)) % count));
}

void ContourController::SelectTargets(std::vector<Ref<TargetPoint>> dots) {
    pointController->SetTargets({dots.begin(), dots.end()}, false);
    ContourStepSelected(std::move(dots));
}

}
