#pragma once

#include "engine/graphics/renderer.h"
#include "engine/particles/particle_cloud.h"

namespace Engine {

/// Plays a particle effect at its node. It takes the node's position and angle but not its scale, so an effect looks
/// the same under a shrinking parent, in a canvas, or detached. Disabling it removes its particles.
class ParticleSystem final : public Renderer {
public:
    Asset<ParticleEffect> effect;
    bool playOnEnable = false;
    /// Destroys the node once the last particle has gone: for an effect that was detached to outlive its owner.
    bool destroyWhenDone = false;
    /// Enlarges the whole effect.
    float scale = 1;
    /// Tints the particles emitted from now on.
    Color startColor;
    /// If set, the effect's first emitter uses it in place of its own sprites.
    Asset<Sprite> sprite;

    /// These three also reach the systems below this node.
    /// `Play` starts the effect over, beside the particles still alive; a loop that is running just goes on.
    void Play();
    /// Emits no more; the particles live out their time.
    void Stop();
    void Clear();

    /// Seconds of emission.
    float duration() const { return effect ? effect->duration : 0; }
    bool isEmitting() const { return emitting; }
    bool isPlaying() const { return emitting || particleCount() > 0; }
    int particleCount() const;

    void Draw(DrawList& list) const override;
    void Describe(Fields& field) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void Begin();
    void Advance(float seconds);
    void Emit(float from, float to);

    Asset<ParticleEffect> played; ///< The effect that the clouds belong to.
    std::vector<ParticleCloud> clouds;
    bool emitting = false;
    float time = 0;
    std::optional<Vec2> lastPosition;
};

}
