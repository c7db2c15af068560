/*
 * Describes the stored fields of kitchens, guests' lists and the treats in them, and holds the
 * lookups and changes that do more than search a list.
 */
#include "toolkit/records/treats.h"

namespace Pelkor {

void ShortInfoTreat::Describe(Engine::Fields& field) {
    field("id", id);
    field("pos", pos);
}

void Kitchen::Describe(Engine::Fields& field) {
    PictureRecord::Describe(field);
    field("isBuy", isBuy);
    field("coin", coin);
    field("countTreat", countTreat);
    field("treats", treats);
}

Kitchen* KitchenDatabase::GetKitchen(int id) {
    // Written at every lookup, so a loop that asks for ten kitchens logs ten lines.
    Log::Info("kitchens: {}", kitchens.size());
    return FindById(kitchens, id);
}

void ShortInfoTreatinListTreat::Describe(Engine::Fields& field) {
    field("id", id);
    field("count", count);
    field("pos", pos);
}

void ListTreat::Describe(Engine::Fields& field) {
    field("id", id);
    field("isBuy", isBuy);
    field("countTreat", countTreat);
    field("treats", treats);
}

void ListTreat::SetPosSticker(int id, Vec3 pos) {
    // An unknown id throws here, before the save.
    RequireById(treats, id).pos = pos;
    ListTreatDatabase::GetDatabase()->Save();
}

}
