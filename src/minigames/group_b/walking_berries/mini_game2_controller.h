#pragma once

#include "engine/graphics/sprite.h"
#include "engine/prelude.h"
#include "toolkit/records/names.h"

class UIPanel;

namespace Pelkor::MiniGame2 {

/// A berry that can be wished for: the id of the objects that are this berry, and its picture in the list.
struct Berry {
    int id = 0;
    Asset<Engine::Sprite> ico;
    /// Nothing reads it.
    mySwitch isEatable = mySwitch::On;

    void Describe(Engine::Fields& field);
};

/// The berries of the scene, each handed out once.
class BerriesDB final : public Engine::Component {
public:
    static inline Ref<BerriesDB> Instance;

    std::vector<Berry> berries;
    /// The berries not handed out yet.
    std::vector<int> indexes;

    /// One of the berries not handed out yet, at random. There must be one left.
    const Berry& GetRandomBerry();

    void Describe(Engine::Fields& field) override { field("berries", berries); }

private:
    void OnCreate() override;
};

/// The walking berries: the walker goes right for ever, and the child taps the berries on the list for him to eat.
class MiniGame2Controller final : public Engine::Component {
public:
    static inline Ref<MiniGame2Controller> Instance;
    /// Sets the walker going.
    static inline Engine::Event<> OnMove;

    int countFindElement = 4;
    /// Wishes not yet met.
    int FindedElements = 0;
    Ref<UIPanel> WinPanel;

    void CreateList(int count);
    void CheckGameOver();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override;
};

}
