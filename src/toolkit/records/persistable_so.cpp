/*
 * Describes the fields through which a scene fills the component: the inherited list, then the
 * databases by name.
 */
#include "toolkit/records/persistable_so.h"

namespace Pelkor {

void PersistableSO::Describe(Engine::Fields& field) {
    // Load goes through objectsToPersist and not through the fields below, so without this call it
    // would find no tables from the scene.
    OverrideList::Describe(field);
    field("BGDatabase", BGDatabase);
    field("ObjectDatabase", ObjectDatabase);
    field("KitchenDatabase", KitchenDatabase);
    field("TreatDatabase", TreatDatabase);
    field("ListTreatDatabase", ListTreatDatabase);
    field("TaskDatabase", TaskDatabase);
    field("ThingDatabase", ThingDatabase);
    field("LevelDatabase", LevelDatabase);
    field("BerryDatabase", BerryDatabase);
    field("SandwichDatabase", SandwichDatabase);
    field("Ingredient2Database", Ingredient2Database);
}

}
