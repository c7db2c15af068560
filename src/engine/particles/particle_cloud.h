#pragma once

#include "engine/particles/particle_effect.h"

namespace Engine {

/// Where an effect is and how it has been adjusted.
struct ParticleSource {
    Vec2 position{0};
    float angle = 0;
    float scale = 1;
    Color color;
    /// Takes the place of the emitter's own sprites.
    Asset<Sprite> sprite;
};

/// The living particles of one emitter.
class ParticleCloud {
public:
    explicit ParticleCloud(const Emitter& emitter) : emitter(&emitter) {}

    /// Emits what is due from `from` to `to` seconds into the effect, spread along the way from `cameFrom`.
    void Emit(const ParticleSource& source, Vec2 cameFrom, float from, float to);
    void Advance(float seconds);
    void Clear() { particles.clear(); }

    void Draw(DrawList& list, Vec2 sourcePosition) const;

    int count() const { return static_cast<int>(particles.size()); }

private:
    struct Particle {
        Asset<Sprite> sprite;
        Color color;
        Vec2 position; ///< From the source if the emitter follows it; otherwise in the world.
        Vec2 velocity;
        float scale, size, rotation, spin, tumble, phase, lifetime;
        float age = 0;
        std::vector<Vec2> trail;
    };

    void Spawn(const ParticleSource& source, Vec2 position);
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    void DrawTrail(DrawList& list, const Particle& particle, Vec2 origin) const;

    const Emitter* emitter;
    std::vector<Particle> particles;
    float owed = 0; ///< The part of a particle that the rates have earned so far.
};

}
