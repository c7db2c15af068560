/*
 * Gives a scene's code one place to reach its databases, and applies their override files. On
 * creation the component puts itself into Instance; when enabled it loads the tables in the
 * inherited objectsToPersist. A table that is set only in a named field below is therefore
 * reachable, but not loaded from its file by this component.
 */
#pragma once

#include "toolkit/records/backgrounds.h"
#include "toolkit/records/levels.h"
#include "toolkit/records/override_list.h"
#include "toolkit/records/sandwiches.h"
#include "toolkit/records/tasks.h"
#include "toolkit/records/treats.h"

namespace Pelkor {

/// The databases of a scene. Those that the scene does not name are null.
class PersistableSO final : public OverrideList {
public:
    /// The one created last.
    static inline Ref<PersistableSO> Instance;

    // These members bear the names of their types, so the types are written with their namespace.
    Asset<Pelkor::BGDatabase> BGDatabase;
    Asset<Pelkor::ObjectDatabase> ObjectDatabase;
    Asset<Pelkor::KitchenDatabase> KitchenDatabase;
    Asset<Pelkor::TreatDatabase> TreatDatabase;
    Asset<Pelkor::ListTreatDatabase> ListTreatDatabase;
    Asset<Pelkor::TaskDatabase> TaskDatabase;
    Asset<Pelkor::ThingDatabase> ThingDatabase;
    Asset<Pelkor::LevelDatabase> LevelDatabase;
    Asset<Pelkor::BerryDatabase> BerryDatabase;
    Asset<MiniGame9::SandwichDatabase> SandwichDatabase;
    Asset<MiniGame9::Ingredient2Database> Ingredient2Database;

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { Instance = this; }
    // A table without an override file keeps the values it has, since ApplyOverride then returns
    // at once.
    void OnEnable() override { Load(); }
};

}
