#pragma once

#include "engine/prelude.h"
#include "toolkit/records/treats.h"

class UIPanel;

namespace Pelkor::MiniGame3 {

class PersonageController;

/// Guests' treats: guests come to the table one at a time, each with a wish list, and the child serves each wish by
/// tapping that treat as many times as the guest asks. Every guest and every list is used once.
class MiniGame3Controller final : public Engine::Component {
public:
    /// The first one made.
    static inline Ref<MiniGame3Controller> Instance;

    std::vector<Ref<PersonageController>> personages;
    Ref<PersonageController> personage;
    Ref<UIPanel> panel;
    /// The guests and the wish lists not used yet.
    std::vector<int> indexesPersonage;
    std::vector<int> indexesListTreat;
    /// Taken from the registry when there is one.
    int listsTreatCount = 0;
    bool isGameOver = false;

    // Kept for the scene's sake; the game does nothing with them.
    Ref<Node> prefab;
    Asset<KitchenDatabase> kitchen;
    Ref<Node> background;
    int kitchenNumber = 0;

    /// Takes the value at a random place out of the list; emptying it ends the game.
    int GetIndexRandom(std::vector<int>& list, int count = 0);
    /// Brings in a guest not seen yet, with a wish list not used yet.
    void Spawn();
    /// A guest has left.
    void CheckSpawn();
    /// Fills the list with 0 to count - 1.
    void Create(std::vector<int>& list, int count);

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
};

}
