#pragma once

#include "engine/graphics/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "toolkit/dragdrop/drag_n_drop_3s_simple.h"

namespace Project::Scripts::MiniGame5::Controllers {

/// The glowing point that the child drags from dot to dot. It draws a line behind it from the last dot reached.
class MovablePointController final : public Orbek::DragNDrop3SSimple {
public:
    const Ref<Node>& LineTemplate() const { return lineTemplate; }
    /// The dots that it may be dropped on now.
    const std::vector<Target>& Targets() const { return _targetBehaviours; }
    const Ref<Engine::LineRenderer>& CurrentLineRenderer() const { return _currentLineRenderer; }
    /// Both of its ends start at the point's rest position.
    void SetCurrentLine(const Ref<Engine::LineRenderer>& line);
    /// The rest position, in the world.
    Vec3 RestPosition() const;
    void SetRestPosition(Vec3 world);

    /// An active point shines and can be dragged.
    void SetActive(bool active) override;

    void Describe(Engine::Fields& field) override;

private:
    void OnDrag(Vec2 point) override;
    void DragEndCore(bool successful) override;

    void StretchLineTo(Vec3 end);

    Ref<Engine::ParticleSystem> pathParticles;
    Ref<Node> lineTemplate;
    Ref<Engine::LineRenderer> _currentLineRenderer;
};

}
