#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/prelude.h"

namespace Pelkor::MiniGame8 {

/// The basket keeps what lands in it in sight: each berry peeks over the rim, with a hop of the basket and a sparkle.
class BasketController final : public Engine::Component {
public:
    /// Where the berries show, in the order they come.
    std::vector<Ref<Engine::SpriteRenderer>> heap;
    Ref<Engine::ParticleSystem> sparkle;

    int count() const { return landed; }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void Land(const Asset<Engine::Sprite>& berry);

    int landed = 0;
};

}
