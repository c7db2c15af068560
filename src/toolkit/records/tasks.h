/*
 * Keeps things and tasks in two tables. A task lists its things, and a thing there has two sets of
 * settings, one for its big and one for its small form. Code finds a task by id, then a thing by
 * id, and either reads both forms or changes one through SetProperties, which also saves.
 */
#pragma once

#include "toolkit/records/names.h"
#include "toolkit/records/picture_record.h"
#include "toolkit/records/scriptable_object_base.h"
#include "toolkit/records/utils.h"

namespace Pelkor {

struct Thing : PictureRecord {
    using PictureRecord::PictureRecord;
};

struct ThingDatabase final : ScriptableObjectBase {
    std::vector<Thing> things;

    static Asset<ThingDatabase> GetDatabase() { return Utils::GetAsset2<ThingDatabase>(); }
    Thing* GetThing(int id) { return FindById(things, id); }
    void Describe(Engine::Fields& field) override { field("things", things); }
};

/// How a thing is shown in its big or its small form.
struct Settings {
    // The order of these members matters: Task::SetProperties assigns a braced list of position,
    // layer, order in the layer and switch, matched by place.
    Vec3 pos{0};
    std::string sortingLayer;
    int orderInLayer = 0;
    mySwitch isSearch = mySwitch::On;

    void Describe(Engine::Fields& field);
};

struct ShortInfoThing {
    // Settings alone starts with an empty layer, so both forms are given "Default" here; a value
    // that is read later replaces it.
    explicit ShortInfoThing(int id = 0) : id(id) {
        settingsBibber.sortingLayer = settingsSmall.sortingLayer = "Default";
    }

    int id;
    Settings settingsBibber;
    Settings settingsSmall;
    mySwitch isSearch = mySwitch::On;

    void Describe(Engine::Fields& field);
};

/// Things to be sorted by size.
struct Task {
    explicit Task(int id = 0) : id(id) {}

    int id;
    mySwitch isBuy = mySwitch::On;
    // Starts at 1 while things is empty, so it is no measure of the list's size.
    int countThing = 1;
    std::vector<ShortInfoThing> things;

    // Null when the task has no such thing, whereas SetProperties throws for the same id.
    ShortInfoThing* GetInfoThing(int id) { return FindById(things, id); }
    /// Changes one form of one thing, and saves the database.
    void SetProperties(int id, Vec3 pos, const std::string& sortingLayer, int orderInLayer, mySwitch isSearch,
                       bool isBigger);
    void Describe(Engine::Fields& field);
};

struct TaskDatabase final : ScriptableObjectBase {
    std::vector<Task> tasks;

    static Asset<TaskDatabase> GetDatabase() { return Utils::GetAsset2<TaskDatabase>(); }
    Task* GetTask(int id) { return FindById(tasks, id); }
    void Describe(Engine::Fields& field) override { field("tasks", tasks); }
};

}
