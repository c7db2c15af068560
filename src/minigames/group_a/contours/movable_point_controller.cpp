/*
 * Adds a line and a trail of particles to a draggable point. The base class does the dragging, and
 * the overrides here wrap its calls. The line starts at the rest position, so on a new dot
 * SetRestPosition has to come before SetCurrentLine.
 */
#include "minigames/group_a/contours/movable_point_controller.h"

namespace Project::Scripts::MiniGame5::Controllers {

void MovablePointController::Describe(Engine::Fields& field) {
    DragNDrop3SSimple::Describe(field);
    field("pathParticles", pathParticles);
    field("lineTemplate", lineTemplate);
}

void MovablePointController::SetActive(bool active) {
    DragNDrop3SSimple::SetActive(active);
    if (!pathParticles) return;
    if (active)
        pathParticles->Play();
    else
        pathParticles->Stop();
}

Vec3 MovablePointController::RestPosition() const {
    // The default position is kept in the parent's space, hence the conversion here and its
    // reverse in SetRestPosition.
    const Ref<Node> parent = _movableObject->parent();
    return parent ? parent->ToWorld(DefaultPosition()) : DefaultPosition();
}

void MovablePointController::SetRestPosition(Vec3 world) {
    const Ref<Node> parent = _movableObject->parent();
    SetDefaultPosition(parent ? parent->ToLocal(world) : world);
}

void MovablePointController::SetCurrentLine(const Ref<Engine::LineRenderer>& line) {
    _currentLineRenderer = line;
    const Vec3 rest = RestPosition();
    if (line) line->points = {rest, rest};
}

void MovablePointController::StretchLineTo(Vec3 end) {
    if (!_currentLineRenderer) return;
    const Vec3 rest = RestPosition();
    // Both ends take the z of the rest position: from (1, 2, 0) towards (4, 6, -3) the line ends
    // at (4, 6, 0).
    _currentLineRenderer->points = {rest, {end.x, end.y, rest.z}};
}

void MovablePointController::OnDrag(Vec2 point) {
    DragNDrop3SSimple::OnDrag(point);
    if (!FollowsFinger()) return;
    StretchLineTo(_movableObject->position());
    if (pathParticles && !pathParticles->isEmitting()) pathParticles->Play();
}

void MovablePointController::DragEndCore(bool successful) {
    if (!successful) {
        // A failed drop folds the line back to no length; a successful one leaves it as last
        // stretched.
        StretchLineTo(RestPosition());
        if (pathParticles) pathParticles->Stop();
    }
    DragNDrop3SSimple::DragEndCore(successful);
}

}
