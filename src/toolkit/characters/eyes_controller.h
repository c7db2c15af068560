#pragma once

#include "engine/prelude.h"
#include "engine/skeleton/bone_follower.h"

namespace Orbek::Characters {

/// Turns a figure's pupils towards a node. It rides on the head, and each eye is a child with a `BoneFollower`.
class EyesController : public Engine::Component {
public:
    /// Units a second, at the figure's scale.
    static constexpr float Speed = 10;

    const Ref<Node>& EyesTarget() const { return _eyesTarget; }
    void SetEyesTarget(const Ref<Node>& target) { _eyesTarget = target; }
    bool ControlEyes() const { return _controlEyes; }
    void SetControlEyes(bool control) { SetBonesControl(control); }

    void Describe(Engine::Fields& field) override;

protected:
    void OnEnable() override;
    void OnUpdate() override { DoUpdate(); }
    void OnDisable() override;

    virtual void DoUpdate();
    /// Takes the eye bones from the animation, or gives them back.
    void SetBonesControl(bool control);

    Ref<Node> _eyesTarget;
    std::vector<Ref<Node>> _eyes;
    /// How far a pupil moves from its rest, at the figure's scale.
    float _radius = 0.1f;
    bool _controlEyes = false;
    /// Between the eyes, in this node's space.
    Vec3 _centerPoint{0.1325f, 0.0067f, 0};

private:
    void SetBoneModes() const;

    std::vector<Vec3> _origins;
    std::vector<Ref<Engine::BoneFollower>> _eyeUtilityBones;
};

/// Eyes that look at something for a while, and then go back to their animation.
class CharacterEyesController : public EyesController {
public:
    /// With a duration of 0 they look until `Restore`.
    float LookAt(const Ref<Node>& target, float duration = 0);
    float Restore();

protected:
    void OnEnable() override;
    void OnFixedStep() override;

private:
    Ref<Node> _lookTarget;
    float _controllSpeed = 0;
    Tween pendingRestore;
    Tween glideBack;
};

}
