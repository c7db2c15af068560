/*
 * Draws up the wishes when the scene starts and shows the win panel once they are all met.
 * BerriesDB deals out berries without repeats, CreateList turns them into buttons on the list, and
 * each OnDecrementElements from a button takes one off FindedElements.
 */
#include "minigames/group_b/walking_berries/mini_game2_controller.h"

#include "minigames/group_b/walking_berries/wanted_list.h"
#include "shell/end_panel/ui_panel.h"

namespace Pelkor::MiniGame2 {

namespace {

constexpr int fewestWanted = 1;
constexpr int mostWanted = 3;

}

void Berry::Describe(Engine::Fields& field) {
    field("id", id);
    field("ico", ico);
    field("isEatable", isEatable);
}

void BerriesDB::OnCreate() {
    Instance = this;
    indexes.clear();
    for (int i = 0; i < static_cast<int>(berries.size()); ++i) indexes.push_back(i);
}

const Berry& BerriesDB::GetRandomBerry() {
    const int pick = Random::Index(indexes.size());
    const int index = indexes.at(static_cast<std::size_t>(pick));
    // Indexes 0 1 2 3 with pick 1 give berry 1 and leave 0 2 3; pick 1 again then gives berry 2.
    indexes.erase(indexes.begin() + pick);
    return berries.at(static_cast<std::size_t>(index));
}

void MiniGame2Controller::Describe(Engine::Fields& field) {
    field("countFindElement", countFindElement);
    field("WinPanel", WinPanel);
}

void MiniGame2Controller::OnEnable() {
    Listen(BttnController::OnDecrementElements, &MiniGame2Controller::CheckGameOver);
}

void MiniGame2Controller::OnStart() {
    OnMove();
    CreateList(countFindElement);
}

void MiniGame2Controller::CreateList(int count) {
    const Ref<ListController> list = ListController::Instance;
    for (int i = 0; i < count && list; ++i) {
        const Berry& berry = BerriesDB::Instance->GetRandomBerry();
        list->AddToList(berry, Random::Range(fewestWanted, mostWanted + 1), true);
    }
    // Counts wishes, not berries: wishes for 2, 1, 3 and 3 berries make 4, as a button reports
    // once, when its own count runs out.
    FindedElements = list ? static_cast<int>(list->buttons.size()) : 0;
}

void MiniGame2Controller::CheckGameOver() {
    if (--FindedElements == 0) WinPanel->Show();
}

}
