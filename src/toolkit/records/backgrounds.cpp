/*
 * Lists the fields of background records and of the objects placed on them, and lets one object's
 * placement be changed and saved.
 */
#include "toolkit/records/backgrounds.h"

namespace Pelkor {

void ShortInfoObject::Describe(Engine::Fields& field) {
    field("id", id);
    field("pos", pos);
    field("sortingLayer", sortingLayer);
    field("orderInLayer", orderInLayer);
    field("isSearch", isSearch);
    field("count", count);
}

void BG::Describe(Engine::Fields& field) {
    PictureRecord::Describe(field);
    field("isBuy", isBuy);
    field("coin", coin);
    field("countObjects", countObjects);
    field("objects", objects);
}

void BG::SetProperties(int id, Vec3 pos, const std::string& sortingLayer, int orderInLayer, mySwitch isSearch) {
    // A reference into objects, so the assignments change the record itself before Save runs;
    // count keeps its value.
    ShortInfoObject& object = RequireById(objects, id);
    object.pos = pos;
    object.sortingLayer = sortingLayer;
    object.orderInLayer = orderInLayer;
    object.isSearch = isSearch;
    BGDatabase::GetDatabase()->Save();
}

}
