#pragma once

#include "engine/prelude.h"
#include "minigames/group_b/big_and_small/types.h"

namespace Pelkor::MiniGame4 {

class PersonageController;

/// Brings guests in, each list drawn without repetition until it is used up, and then afresh.
class SpawnController final : public Engine::Component {
public:
    static inline Ref<SpawnController> Instance;

    Ref<Node> leftSpawnPoint;
    Ref<Node> rightSpawnPoint;
    Ref<Node> leftIdlePoint;
    Ref<Node> rightIdlePoint;
    std::vector<Ref<PersonageController>> bigPersonages;
    std::vector<Ref<PersonageController>> smallPersonages;
    /// The guests of each list not drawn since it last started over.
    std::vector<int> indexesBigPers;
    std::vector<int> indexesSmallPers;
    /// The guest spawned last.
    Ref<PersonageController> personage;

    /// Takes a random value out of the list, and fills it with 0 to count - 1 again once it is empty.
    int GetIndexRandom(std::vector<int>& list, int count);
    /// Sends a guest of that size from one side to his place on it.
    void Spawn(bool right, SizesPersonage size);

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
};

}
