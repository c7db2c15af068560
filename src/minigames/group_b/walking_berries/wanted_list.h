#pragma once

#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "minigames/group_b/walking_berries/mini_game2_controller.h"
#include "minigames/group_b/walking_berries/objects.h"
#include "toolkit/pelkor_objects/list_controller.h"

namespace Pelkor::MiniGame2 {

/// One wish on the list: a berry, and how many more of it the walker would eat.
class BttnController final : public Pelkor::BttnController {
public:
    /// A wish has been met.
    static inline Engine::Event<> OnDecrementElements;

    Berry shortInfo;
    ObjectsName objectsName{};
    Ref<Engine::Text> textCount;
    int counter = 0;

    using Pelkor::BttnController::Init;
    void Init(const Berry& berry, int count);
    /// Counts the object off when it is this berry and more are wanted; tells `answer` whether it did.
    void ChangeCount(const ShortInfoObject& info, const Engine::Delegate<bool>& answer);

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;

    /// Shown once the wish is met, in place of the badge with the count.
    Ref<Node> done;
    Ref<Node> badge;
};

/// The wishes, left to right along the top of the screen.
class ListController final : public Pelkor::HListController {
public:
    static inline Ref<ListController> Instance;

    /// Its padding widens the content; optional.
    Ref<Engine::LayoutGroup> layoutGroup;

    using HListController::AddToList;
    using HListController::BuildElement;
    void AddToList(const Berry& berry, int count, bool resetScrollbar);
    void BuildElement(const Berry& berry, int count);
    void RectContent() override;

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
};

}
