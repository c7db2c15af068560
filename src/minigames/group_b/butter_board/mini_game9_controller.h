#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

class UIPanel;

namespace Pelkor::MiniGame9 {

/// Butter board: the child picks a sandwich, and lays its toppings on their silhouettes a group at a time.
/// The sandwich chosen is kept for a replay, until the back button asks for the choice again.
class MiniGame9Controller final : public Engine::Component {
public:
    static inline bool _butterSelected = false;
    static inline int butterId = 0;
    /// A sandwich has been chosen.
    static inline Engine::Event<int> OnActivateTray;

    Ref<UIPanel> WinPanel;
    std::vector<Asset<Engine::Sprite>> _backgrounds;
    Ref<Engine::SpriteRenderer> _mainBackground;
    Ref<Engine::Image> _panelBackground;
    std::vector<Asset<Engine::Sprite>> _plates;
    Ref<Engine::SpriteRenderer> _plate;
    /// The sandwiches, by id in decimal, that keep the plate they have.
    std::vector<std::string> _doNotChangePlate;
    Ref<Node> _butterBoard;
    Ref<Node> _buttonsPanel;
    int countButter = 10;
    std::vector<int> indexes;
    std::vector<std::string> IngredientSounds;

    void Init();
    void SetButterIndexHandler(int i);
    void SetRandomPlate(int r);
    void OnGameOver();
    void BackButton();
    void ClearButter();
    /// Draws a sandwich that has not been drawn since the list was last full.
    int GetRandomIndex();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Init(); }
};

/// A sandwich's button in the chooser.
class ButterChoise final : public Engine::Component {
public:
    static inline Engine::Event<int> OnSetButterIndex;

    Ref<Engine::Button> _self;
    int _butterIndex = 0;

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override;
};

}
