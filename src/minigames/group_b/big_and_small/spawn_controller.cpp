/*
 * Picks the next guest and sends him from one side's spawn point to the idle point on the same
 * side. Spawn chooses the list by size, draws an index through GetIndexRandom, and leaves the walk
 * to the guest's own Move. OnCreate fills both index lists from the guest lists, so those must be
 * set by then.
 */
#include "minigames/group_b/big_and_small/spawn_controller.h"

#include "minigames/group_b/big_and_small/personage_controller.h"

namespace Pelkor::MiniGame4 {

namespace {

void Fill(std::vector<int>& list, std::size_t count) {
    list.clear();
    for (int i = 0; i < static_cast<int>(count); ++i) list.push_back(i);
    Random::Shuffle(list);
}

}

void SpawnController::Describe(Engine::Fields& field) {
    field("leftSpawnPoint", leftSpawnPoint);
    field("rightSpawnPoint", rightSpawnPoint);
    field("leftIdlePoint", leftIdlePoint);
    field("rightIdlePoint", rightIdlePoint);
    field("bigPersonages", bigPersonages);
    field("smallPersonages", smallPersonages);
}

void SpawnController::OnCreate() {
    Instance = this;
    Fill(indexesBigPers, bigPersonages.size());
    Fill(indexesSmallPers, smallPersonages.size());
}

// Values in the list are distinct, so erasing by value removes just the drawn one: from 2, 0, 1, a
// draw at place 1 returns 0 and leaves 2, 1. An empty list makes at() throw.
int SpawnController::GetIndexRandom(std::vector<int>& list, int count) {
    const int value = list.at(static_cast<std::size_t>(Random::Index(list.size())));
    list.erase(std::ranges::find(list, value));
    // The refill is a new shuffle, so the guest who closed one round can open the next.
    if (list.empty()) Fill(list, static_cast<std::size_t>(count));
    return value;
}

void SpawnController::Spawn(bool right, SizesPersonage size) {
    const bool small = size == SizesPersonage::Small;
    auto& guests = small ? smallPersonages : bigPersonages;
    auto& indexes = small ? indexesSmallPers : indexesBigPers;
    personage = guests.at(static_cast<std::size_t>(GetIndexRandom(indexes, static_cast<int>(guests.size()))));

    const Ref<Node>& spawnPoint = right ? rightSpawnPoint : leftSpawnPoint;
    const Ref<Node>& idlePoint = right ? rightIdlePoint : leftIdlePoint;
    personage->node().SetActive(true);
    personage->Move(spawnPoint->position(), idlePoint->position());
}

}
