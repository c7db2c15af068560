#pragma once

#include "engine/skeleton/skeleton.h"

namespace Engine {

/// Ties its node to a bone. Either the node follows, as a thing in a hand or a collider on a limb does, or it
/// overrides: the bone goes where the node is, as an eye that is steered does. The node's z is left alone.
class BoneFollower final : public Component {
public:
    enum class Mode { Follow, Override };

    Mode mode = Mode::Follow;
    bool followPosition = true;
    bool followRotation = true;
    /// Mirrors the node while the bone is mirrored.
    bool followFlip = true;
    bool followScale = false;

    const Bone& bone() const { return bone_; }
    /// Goes there at once.
    void SetBone(const Bone& bone);

    /// For the engine, once the skeletons are posed.
    static void UpdateAll();

    void Describe(Fields& field) override;

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

    void Follow();
    void Override() const;

    Ref<Skeleton> skeleton; ///< By default the nearest above the node.
    std::string boneName;
    Bone bone_;
};

}
