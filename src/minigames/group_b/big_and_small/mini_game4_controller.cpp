/*
 * Runs the rounds of the game by counting guests. A pair is spawned, their arrival raises the
 * frame with a newly drawn thing, and once both are served they are sent off, which lowers the
 * frame. When both have left, the next pair comes or the end panel opens. One counter serves both
 * halves of a round: it falls from 2 to 0 as guests are served and climbs back to 2 as they leave.
 */
#include "minigames/group_b/big_and_small/mini_game4_controller.h"

#include "minigames/group_b/big_and_small/personage_controller.h"
#include "minigames/group_b/big_and_small/spawn_controller.h"
#include "minigames/group_b/big_and_small/thing_controller.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "toolkit/records/utils.h"

namespace Pelkor::MiniGame4 {

namespace {

constexpr float shownY = -6;
constexpr float hiddenY = -10;
constexpr float slideSeconds = 0.3f;
constexpr float leaveDelay = 0.5f;
constexpr float panelDelay = 1;

/// Puts a thing at one of the frame's places.
void PutAt(const Ref<ThingController>& item, const Ref<Node>& place) {
    item->node().SetPosition(place->position());
    item->node().SetParent(place);
    item->node().SetActive(true);
}

}

void MiniGame4Controller::Describe(Engine::Fields& field) {
    field("ambient", ambient);
    field("ico", ico);
    field("things", things);
    field("thingsSmall", thingsSmall);
    field("panel", panel);
    field("bigPos", bigPos);
    field("smallPos", smallPos);
    field("ramka", ramka);
}

void MiniGame4Controller::OnCreate() {
    Instance = this;
    // Static, so it would otherwise keep the thing of an earlier scene.
    findThing = {};
    Create(indexesThings, static_cast<int>(things.size()));
}

void MiniGame4Controller::OnEnable() {
    Listen(PersonageController::OnMovedOnScene, &MiniGame4Controller::ShowRamka);
    Listen(PersonageController::OnMovedOutScene, &MiniGame4Controller::HideRamka);
    Listen(PersonageController::OnFinded, &MiniGame4Controller::Finded);
    Listen(PersonageController::OnRespawn, &MiniGame4Controller::CheckSpawn);
}

void MiniGame4Controller::OnStart() {
    AudioController::PlaySound(ambient, AudioController::FX, 1, true);
    Spawn();
}

void MiniGame4Controller::Create(std::vector<int>& list, int count) {
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(i);
    Utils::Shuffle(list);
}

void MiniGame4Controller::Spawn() {
    const Ref<SpawnController> spawner = SpawnController::Instance;
    if (!spawner) return;
    // The sides alternate: the first big guest comes from the left, the next from the right.
    const bool bigOnRight = directionLast == Direction::Right;
    spawner->Spawn(bigOnRight, SizesPersonage::Big);
    spawner->Spawn(!bigOnRight, SizesPersonage::Small);
    countPersonageOnScene = 2;
    directionLast = bigOnRight ? Direction::Left : Direction::Right;
}

int MiniGame4Controller::GetIndexRandom(std::vector<int>& list, int) {
    // The list must not be empty. Its values are unique, so erasing by value removes just the
    // drawn one: position 1 of {2, 0, 1} gives 0 and leaves {2, 1}.
    const int value = list.at(static_cast<std::size_t>(Random::Index(list.size())));
    list.erase(std::ranges::find(list, value));
    if (list.empty()) isGameOver = true;
    return value;
}

void MiniGame4Controller::SetFindThing() {
    const auto index = static_cast<std::size_t>(GetIndexRandom(indexesThings));
    thing = things.at(index);
    findThing = thing->nameThing;
    ico->sprite = thing->picture();

    // One index serves both lists, so `thingsSmall` has to match `things` in order and length.
    const Ref<ThingController> small = thingsSmall.at(index);
    // The two places are swapped about half the time, so a thing's place does not give away its
    // size.
    const bool bigFirst = Random::Range(0, 100) < 50;
    PutAt(thing, bigFirst ? bigPos : smallPos);
    PutAt(small, bigFirst ? smallPos : bigPos);
}

void MiniGame4Controller::ShowRamka() {
    // Both guests report their arrival. The second is ignored only while the tween has not started
    // yet; after that, another report would draw another thing.
    if (twn.isActive()) return;
    Log::Info("ShowRamka");
    twn = Tween::MoveY(ramka, shownY, slideSeconds).OnStart(this, [this] {
        SetFindThing();
        twn = {};
    });
}

void MiniGame4Controller::HideRamka() {
    Log::Info("HideRamka");
    if (twn.isActive()) return;
    twn = Tween::MoveY(ramka, hiddenY, slideSeconds).OnStart(this, [this] { twn = {}; });
}

void MiniGame4Controller::Finded() {
    if (--countPersonageOnScene == 0) Tween::DelayedCall(leaveDelay, Clock::Real, this, [] { OnPersonagesIsFull(); });
}

void MiniGame4Controller::CheckSpawn() {
    if (++countPersonageOnScene != 2) return;
    // The flag is set as the last thing is drawn, but read only here, so the last pair is still
    // served and walks off.
    if (isGameOver) {
        MicroGamesController::BonusStarsCount = 0;
        Tween::DelayedCall(panelDelay, Clock::Real, panel, &UIPanel::Show);
    } else {
        Spawn();
    }
}

}
