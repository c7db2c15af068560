/*
 * Sets up things and grid cells from their records: each Init turns the ids into names and applies
 * the recorded placement through the base class's setters. Init needs sRender for a thing, so it
 * must come after OnCreate.
 */
#include "toolkit/pelkor_objects/placed_objects.h"

#include "toolkit/records/persistable_so.h"

namespace Pelkor {

void ThingController::Init(int taskID, const ShortInfoThing& shortInfo, bool bigger) {
    constexpr float smallScale = 0.5f;

    tasksName = TasksName(taskID);
    thingsName = ThingsName(shortInfo.id);
    isBigger = bigger;
    SetSprite(RequireById(PersistableSO::Instance->ThingDatabase->things, shortInfo.id).ico);

    const Settings& settings = isBigger ? shortInfo.settingsBibber : shortInfo.settingsSmall;
    SetPosition(settings.pos);
    SetSortingLayer(settings.sortingLayer);
    SetOrderInLayer(settings.orderInLayer);
    // Multiplies the current scale, so a scale of 1 becomes 0.5 and a second Init would make it
    // 0.25. At 0.5, PickUp no longer enlarges it.
    if (!isBigger) node().SetLocalScale(node().localScale() * smallScale);
    InitColliders();
}

void ThingController::Describe(Engine::Fields& field) {
    ObjectControllerBase::Describe(field);
    field("tasksName", tasksName);
    field("thingsName", thingsName);
    field("isSearch", isSearch);
    field("isBigger", isBigger);
}

// Adds no colliders itself; they come from the base's Init without arguments, which OnStart calls
// while InitializeInStart is on.
void PositionController::Init(int levelID, const ShortInfoPositon& shortInfo) {
    levelsName = LevelsName(levelID);
    berriesName = BerriesName(shortInfo.id);
    SetPosition(shortInfo.pos);
}

void PositionController::Describe(Engine::Fields& field) {
    ObjectControllerBase::Describe(field);
    field("levelsName", levelsName);
    field("berriesName", berriesName);
}

}
