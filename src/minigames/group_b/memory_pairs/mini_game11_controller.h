#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "minigames/group_b/memory_pairs/table.h"

class UIPanel;

namespace Pelkor::MiniGame11 {

/// Memory pairs: berries lie in pairs under the leaves of a branch, and the child uncovers two at a time.
/// There are stages of two, three and four pairs; each is one load of the scene, and a preference carries the count.
class MiniGame11Controller final : public Engine::Component {
public:
    /// The pairs still hidden, and those that the stage has.
    static inline int countBerries = 2;
    static inline int countBerriesMax = 0;
    /// The leaf with this id has uncovered the wrong berry.
    static inline Engine::Event<int> OnDiscrepancy;

    /// Takes the next step of laying the table after a delay in real time.
    void PlayStory(float delay);
    void Story();
    void CheckLeaf(const Asset<Engine::Sprite>& picture, int id, const Ref<Node>& position);
    void CheckGameOver();

    void Describe(Engine::Fields& field) override;

private:
    /// What the table is waiting for.
    enum class State { Plates, Berries, Branch, Play };

    void OnEnable() override;
    void OnStart() override;

    // One of each for every stage.
    std::vector<Ref<Node>> tables;
    std::vector<Ref<PlatesController>> platesControllers;
    std::vector<Ref<BerriesController>> berriesControllers;
    std::vector<Ref<BranchController>> branchControllers;

    Ref<UIPanel> panelGameOver;
    Ref<Engine::Button> _back;
    /// A sparkle for each berry of a pair.
    std::array<Ref<Engine::ParticleSystem>, 2> _particles;

    Ref<PlatesController> platesController;
    Ref<BerriesController> berriesController;
    Ref<BranchController> branchController;
    State state = State::Plates;

    /// The berry that waits for its partner, and the id of its leaf.
    Asset<Engine::Sprite> selectBerry;
    int selectBerryId = -1;
    int bellIndex = 1;
};

}
