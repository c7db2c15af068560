#pragma once

// Tables of things cut in three, and of tasks made of them. Nothing in the game reads them yet.

#include "toolkit/records/scriptable_object_base.h"
#include "toolkit/records/tasks.h"

namespace Pelkor::MiniGame8 {

using Pelkor::Settings;
using Pelkor::ShortInfoThing;

struct Task {
    explicit Task(int id = 0) : id(id) {}

    int id;
    int countThing = 1;
    std::vector<ShortInfoThing> things;

    void Describe(Engine::Fields& field);
};

/// A thing whole, and its top, middle and bottom.
struct Thing {
    explicit Thing(int id = 0) : id(id) {}

    int id;
    Asset<Engine::Sprite> ico;
    Asset<Engine::Sprite> icoTop;
    Asset<Engine::Sprite> icoCenter;
    Asset<Engine::Sprite> icoBottom;

    void Describe(Engine::Fields& field);
};

struct TaskDatabase final : ScriptableObjectBase {
    std::vector<Task> tasks;

    static Asset<TaskDatabase> GetDatabase() { return Utils::GetAsset2<TaskDatabase>(); }
    Task* GetTask(int id) { return FindById(tasks, id); }
    void Describe(Engine::Fields& field) override { field("tasks", tasks); }
};

struct ThingDatabase final : ScriptableObjectBase {
    std::vector<Thing> things;

    static Asset<ThingDatabase> GetDatabase() { return Utils::GetAsset2<ThingDatabase>(); }
    Thing* GetThing(int id) { return FindById(things, id); }
    void Describe(Engine::Fields& field) override { field("things", things); }
};

}
