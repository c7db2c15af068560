#pragma once

#include "audio/audio_controller.h"
#include "engine/ui/image.h"
#include "minigames/group_b/big_and_small/types.h"

class UIPanel;

namespace Pelkor::MiniGame4 {

class ThingController;

/// Big and small guests: a big and a small guest come from opposite sides, and the child gives each the thing of
/// his size from the frame. Every thing is asked for once.
class MiniGame4Controller final : public Engine::Component {
public:
    static inline Ref<MiniGame4Controller> Instance;
    /// The thing asked for now.
    static inline NamesThing findThing{};
    /// Both guests of the pair have their things.
    static inline Engine::Event<> OnPersonagesIsFull;

    AudioController::Clip ambient;
    /// The picture in the frame of the thing asked for.
    Ref<Engine::Image> ico;
    /// The big and the small version of each thing, at the same index.
    std::vector<Ref<ThingController>> things;
    std::vector<Ref<ThingController>> thingsSmall;
    /// The things not asked for yet.
    std::vector<int> indexesThings;
    Ref<UIPanel> panel;
    /// The frame's two places for things.
    Ref<Node> bigPos;
    Ref<Node> smallPos;
    Ref<Node> ramka;
    /// The frame's tween from when it is made until it starts.
    Tween twn;
    /// The big version of the thing asked for now.
    Ref<ThingController> thing;
    int countPersonageOnScene = 0;
    bool isGameOver = false;
    /// The side the next big guest comes from.
    Direction directionLast = Direction::Left;

    /// Fills the list with 0 to count - 1 and shuffles it.
    void Create(std::vector<int>& list, int count);
    /// Brings in the next pair: the big guest on the side of `directionLast`.
    void Spawn();
    /// Takes a random value out of the list; emptying it ends the game.
    int GetIndexRandom(std::vector<int>& list, int count = 0);
    /// Draws the next thing, shows its picture and lays both versions in the frame.
    void SetFindThing();
    void ShowRamka();
    void HideRamka();
    /// A guest has his thing.
    void Finded();
    /// A guest has left.
    void CheckSpawn();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
};

}
