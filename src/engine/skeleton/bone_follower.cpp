/*
 * Carries placement from bones to nodes or the other way, by each component's mode. Attaching
 * resolves the bone's name into a handle, being enabled enters the component in a roster, and
 * `UpdateAll` walks that roster after the skeletons have taken their poses. Without a bone neither
 * direction does anything.
 */
#include "engine/skeleton/bone_follower.h"

#include "engine/scene/roster.h"

namespace Engine {
namespace {

/// Read from the y axis, which mirroring leaves upright.
float TurnOf(Vec2 yAxis) {
    // A quarter turn back from the y axis gives the x axis of an unmirrored bone: (0, 1) becomes
    // (1, 0), which is no turn.
    return AngleOf({yAxis.y, -yAxis.x});
}

}

void BoneFollower::Describe(Fields& field) {
    field("skeleton", skeleton);
    field("bone", boneName);
    field("mode", mode);
    field("followPosition", followPosition);
    field("followRotation", followRotation);
    field("followFlip", followFlip);
    field("followScale", followScale);
}

void BoneFollower::OnAttached() {
    if (boneName.empty()) return;
    if (!skeleton && node().parent()) skeleton = node().parent()->GetInParents<Skeleton>();
    if (!skeleton || !skeleton->data()) throw std::invalid_argument("a BoneFollower needs a skeleton");
    const auto index = skeleton->data()->FindBone(boneName);
    if (!index) throw std::invalid_argument(skeleton->data()->Lacks("bone", boneName));

    bone_ = Bone(*skeleton, *index);
    // A figure above it has been posed by now, so components can read this node's place from their very start.
    if (node().IsWithin(skeleton->host().node())) Follow();
}

void BoneFollower::SetBone(const Bone& bone) {
    bone_ = bone;
    skeleton = bone ? &bone.skeleton() : nullptr;
    boneName = bone ? bone.name() : "";
    Follow();
}

void BoneFollower::OnEnable() {
    Roster<BoneFollower>::Add(*this);
    if (mode == Mode::Follow) Follow();
}

void BoneFollower::OnDisable() {
    Roster<BoneFollower>::Remove(*this);
}

void BoneFollower::UpdateAll() {
    const auto followers = Roster<BoneFollower>::all();
    const auto followAll = [&] {
        for (BoneFollower* each : followers)
            if (each->mode == Mode::Follow) each->Follow();
    };

    // An overriding node may hang on a follower, and a follower on a bone that is overridden.
    followAll();
    bool overridden = false;
    for (const BoneFollower* each : followers) {
        if (each->mode != Mode::Override) continue;
        each->Override();
        overridden = true;
    }
    // Overriding a bone also moves the bones below it, so nodes placed by the first pass may be
    // out of date.
    if (overridden) followAll();
}

void BoneFollower::Follow() {
    if (!bone_) return;
    Matrix local = bone_.matrix();
    if (const Ref<Node> parent = node().parent()) {
        // A parent flattened to scale 0 has no inverse, so the node stays as it was.
        if (glm::determinant(parent->matrix()) == 0) return;
        local = glm::inverse(parent->matrix()) * local;
    }
    const Vec2 xAxis = local[0], yAxis = local[1];

    if (followPosition) node().SetLocalPosition(Vec2(local[3]));
    if (followRotation && yAxis != Vec2(0)) node().SetLocalAngle(TurnOf(yAxis));
    // Bone matrices carry the skeleton's unit, which is divided out so that it does not resize the
    // node.
    Vec2 scale =
        followScale ? Vec2(glm::length(xAxis), glm::length(yAxis)) / skeleton->unit() : Vec2(node().localScale());
    // The cross product of the axes is negative for a mirrored bone: x (-1, 0) and y (0, 1) give
    // -1. Only the sign is taken, so the node keeps its size.
    if (followFlip) scale.x = std::copysign(scale.x, xAxis.x * yAxis.y - xAxis.y * yAxis.x);
    if (followFlip || followScale) node().SetLocalScale(scale);
}

void BoneFollower::Override() const {
    if (!bone_ || !skeleton->host().isActiveAndEnabled()) return;
    Matrix matrix = bone_.matrix();
    if (followRotation) {
        // Both axes turn by the same difference, so the bone keeps its scale and mirroring.
        const float turn = TurnOf(node().matrix()[1]) - TurnOf(matrix[1]);
        for (const int axis : {0, 1}) matrix[axis] = Vec4(Rotated(matrix[axis], turn), 0, 0);
    }
    if (followPosition) matrix[3] = Vec4(Vec2(node().position()), matrix[3].z, 1);
    bone_.Override(matrix);
}

}
