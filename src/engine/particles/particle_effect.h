#pragma once

#include "engine/core/time.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/fields.h"

namespace Engine {

/// A number that each particle draws for itself. Written as `2` or `[1, 3]`.
struct Spread {
    float low = 0;
    float high = 0;

    float Draw() const;
};

template <>
struct Codec<Spread> {
    static void Read(Spread& spread, const Data& data, const ReadContext& context);
    static Data Write(Spread spread) { return Data::List{spread.low, spread.high}; }
};

/// A factor that changes over a particle's life: values at even steps from birth to death.
struct LifeCurve {
    std::vector<float> values;

    float At(float life) const;
};

/// One kind of particle: when and where it appears, how it moves and how it looks. Lengths are in world units, times
/// in seconds and angles in degrees; docs/content.md explains each member.
struct Emitter {
    std::vector<Asset<Sprite>> sprites;
    std::vector<Color> colors{Color::white};
    Blend blend = Blend::Normal;

    float delay = 0;
    int burst = 0;
    float rate = 0;
    float ratePerUnit = 0;

    Vec2 offset{0};
    Vec2 area{0};
    Spread radius;
    bool follows = false;

    Spread lifetime{1, 1};
    Spread direction{0, 360};
    Spread speed;
    float gravity = 0;
    float drag = 0;
    float sway = 0;

    Spread size{0.3f, 0.3f};
    Spread rotation;
    Spread spin;
    Spread tumble;
    bool facesMotion = false;
    LifeCurve sizeOverLife{{1}};
    LifeCurve alphaOverLife{{1, 1, 1, 0}};

    float trailSeconds = 0;
    float trailWidth = 0.4f;

    void Describe(Fields& field);
};

/// What an x.particles.yaml describes.
struct ParticleEffect final : Resource {
    static Asset<ParticleEffect> Load(const std::string& name);

    /// How long it emits; the last particles live on after that.
    float duration = 1;
    bool loop = false;
    /// Whether it starts as though it had already been playing for a while.
    bool prewarm = false;
    Clock clock = Clock::Game;
    /// Later ones are drawn in front.
    std::vector<Emitter> emitters;

    void Describe(Fields& field);
};

}
