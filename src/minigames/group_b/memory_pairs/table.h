#pragma once

// The pieces that lay the table, in the order they come. Each reports how long to wait before the next.

#include "engine/graphics/sprite_renderer.h"
#include "engine/prelude.h"

namespace Pelkor::MiniGame11 {

/// A plate that slides in from the side.
class PlateController final : public Engine::Component {
public:
    void Show();

    void Describe(Engine::Fields& field) override { field("PointOnTable", PointOnTable); }

private:
    Ref<Node> PointOnTable;
};

/// Brings the plates in one after another.
class PlatesController final : public Engine::Component {
public:
    static inline Engine::Event<float> OnComplete;

    void ShowPlates();

    void Describe(Engine::Fields& field) override { field("plates", plates); }

private:
    std::vector<Ref<PlateController>> plates;
};

/// A berry that drops onto its plate.
class BerryController final : public Engine::Component {
public:
    void Show(Asset<Engine::Sprite> picture);

    void Describe(Engine::Fields& field) override { field("PointOnTable", PointOnTable); }

private:
    void OnCreate() override { spriteRenderer = node().Get<Engine::SpriteRenderer>(); }
    void ShowShadow();

    Ref<Node> PointOnTable;
    Ref<Engine::SpriteRenderer> spriteRenderer;
};

/// Chooses the stage's kinds of berry, shuffles the pairs and drops them one after another.
class BerriesController final : public Engine::Component {
public:
    static inline Engine::Event<float> OnComplete;

    void Init();
    void ShowBerries();

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override { Init(); }

    std::vector<Ref<BerryController>> berries;
    std::array<Asset<Engine::Sprite>, 8> spritesBerries;
    /// Each berry's picture.
    std::vector<int> indexes;
};

/// The branch that comes down over the berries once they lie on the table.
class BranchController final : public Engine::Component {
public:
    static inline Engine::Event<float> OnComplete;

    void Show();
};

}
