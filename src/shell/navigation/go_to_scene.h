#pragma once

#include "engine/prelude.h"
#include "shell/scene_list/scenes.h"

/// The way out of a game: a button calls `Go`, and nothing that the game had under way outlives it.
class GoToScene final : public Engine::Component {
public:
    void Go();

    void Describe(Engine::Fields& field) override;

private:
    Zelk::Scenes target = Zelk::Scenes::None;
};
