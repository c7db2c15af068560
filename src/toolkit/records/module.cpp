/*
 * Adds the record tables and both PersistableSO components to the registry. ApplyOverride makes a
 * blank table by looking its type name up there, so a new table with an override file has to be
 * added here too.
 */
#include "toolkit/records/module.h"

#include "toolkit/records/persistable_so.h"
#include "toolkit/records/wallet_panels.h"

namespace Toolkit {

void RegisterRecords(Engine::Registry& registry) {
    using namespace Pelkor;
    registry.Add<Pelkor::PersistableSO, BGDatabase, ObjectDatabase, KitchenDatabase, TreatDatabase, ListTreatDatabase,
                 TaskDatabase, ThingDatabase, LevelDatabase, BerryDatabase, MiniGame9::SandwichDatabase,
                 MiniGame9::Ingredient2Database>();

    namespace Wallet = CurrencySystem;
    // This PersistableSO is a different class from the one above; the namespace tells them apart.
    registry.Add<Wallet::PersistableSO, Wallet::CurrencyDatabase, Wallet::CurrencySystemDatabase, Wallet::Test,
                 Wallet::TestCurrency, Wallet::TestField>();
}

}
