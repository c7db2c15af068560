/*
 * Holds the setters and field lists of the flag, ship and task records. The two setters change a
 * record in memory and then ask its database asset to save, while the Describe methods name the
 * fields for the engine.
 */
#include "minigames/group_a/ship_workshop/records.h"

namespace Pelkor::MiniGame13 {

// The last argument is ignored. The fields change even when no database is found; only the saving
// is skipped.
void Flag::SetProperties(Vec3 position, Vec3 rotation, std::string layer, int order, mySwitch) {
    pos = position;
    rotate = rotation;
    sortingLayer = std::move(layer);
    orderInLayer = order;
    if (const Asset<FlagDatabase> database = FlagDatabase::GetDatabase()) database->Save();
}

void Flag::Describe(Engine::Fields& field) {
    // The base record's fields come first, followed by the ones this type adds.
    PictureRecord::Describe(field);
    field("color", color);
    field("size", size);
    field("pos", pos);
    field("rotate", rotate);
    field("sortingLayer", sortingLayer);
    field("orderInLayer", orderInLayer);
}

void Ship::SetPosSticker(Vec3 atRostrum, Vec3 atMast, Vec3 atStern) {
    rostrum = atRostrum;
    mast = atMast;
    stern = atStern;
    if (const Asset<ShipDatabase> database = ShipDatabase::GetDatabase()) database->Save();
}

void Ship::Describe(Engine::Fields& field) {
    PictureRecord::Describe(field);
    field("rostrum", rostrum);
    field("mast", mast);
    field("stern", stern);
}

void ShortInfoShip::Describe(Engine::Fields& field) {
    field("shipID", shipID);
    field("rostrumID", rostrumID);
    field("mastID", mastID);
    field("sternID", sternID);
}

void Task::Describe(Engine::Fields& field) {
    field("id", id);
    field("shortInfoShip", shortInfoShip);
}

}
