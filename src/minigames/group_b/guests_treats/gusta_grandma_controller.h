#pragma once

#include "audio/playing_sound.h"
#include "engine/graphics/sprite_renderer.h"
#include "minigames/group_b/animation_tables/animation2_controller.h"

namespace Pelkor::MiniGame3 {

/// The grandmother at the table, who welcomes the guests and is glad or sorry at every tap.
class GustaGrandmaController final : public Engine::Component {
public:
    Ref<MiniGame1::Animation2Controller> animator;

    void voidEmoji(bool right);

private:
    void OnEnable() override;
    void OnStart() override;
    void Welcome();
    /// Moves her beak for as long as the line plays.
    Zelk::Audio::PlayingSound Say(const Zelk::Audio::PlayingSound& line) const;
};

}

/// A plate for a guest's treats.
class PlateController final : public Engine::Component {
public:
    Ref<Engine::SpriteRenderer> renderer;

    void Show() { renderer->node().SetActive(true); }
    void Hide() { renderer->node().SetActive(false); }

    void Describe(Engine::Fields& field) override { field("renderer", renderer); }
};
