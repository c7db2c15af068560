/*
 * Describes the stored fields of tasks and their things, and changes one form of a thing.
 */
#include "toolkit/records/tasks.h"

namespace Pelkor {

void Settings::Describe(Engine::Fields& field) {
    field("pos", pos);
    field("sortingLayer", sortingLayer);
    field("orderInLayer", orderInLayer);
    field("isSearch", isSearch);
}

void ShortInfoThing::Describe(Engine::Fields& field) {
    field("id", id);
    field("settingsBibber", settingsBibber);
    field("settingsSmall", settingsSmall);
    // The thing's own switch, apart from the one in each form; Task::SetProperties sets the form's
    // and leaves this one alone.
    field("isSearch", isSearch);
}

void Task::Describe(Engine::Fields& field) {
    field("id", id);
    field("isBuy", isBuy);
    field("countThing", countThing);
    field("things", things);
}

void Task::SetProperties(int id, Vec3 pos, const std::string& sortingLayer, int orderInLayer, mySwitch isSearch,
                         bool isBigger) {
    // Looked up before any change, so an unknown id throws with the table and its file untouched.
    ShortInfoThing& thing = RequireById(things, id);
    (isBigger ? thing.settingsBibber : thing.settingsSmall) = {pos, sortingLayer, orderInLayer, isSearch};
    // If this throws, the new values stay in memory.
    TaskDatabase::GetDatabase()->Save();
}

}
