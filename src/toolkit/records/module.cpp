#include "toolkit/records/module.h"

#include "toolkit/records/persistable_so.h"

namespace Toolkit {

void RegisterRecords(Engine::Registry& registry) {
    using namespace Pelkor;
    registry.Add<Pelkor::PersistableSO, BGDatabase, ObjectDatabase, KitchenDatabase, TreatDatabase, ListTreatDatabase,
                 TaskDatabase, ThingDatabase, LevelDatabase, BerryDatabase, MiniGame9::SandwichDatabase,
                 MiniGame9::Ingredient2Database>();
}

}
