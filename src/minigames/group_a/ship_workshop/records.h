/*
 * Defines three tables looked up by id. A Task holds a ShortInfoShip, which refers to its ship and
 * three further records by id instead of containing them. Each database keeps its records by value
 * and finds its own asset through a static GetDatabase.
 */
#pragma once

#include "toolkit/records/names.h"
#include "toolkit/records/picture_record.h"
#include "toolkit/records/scriptable_object_base.h"
#include "toolkit/records/utils.h"

// Tables of flags, ships and tasks for placing parts by hand. The workshop itself draws its ships at random and reads
// none of them; they are kept for the tools that edit such tables.
namespace Pelkor::MiniGame13 {

struct Flag : PictureRecord {
    explicit Flag(int id = 0) : PictureRecord(id) {}

    ColorsName color = ColorsName::None;
    SizesName size = SizesName::None;
    Vec3 pos{0};
    Vec3 rotate{0};
    std::string sortingLayer = "Default";
    int orderInLayer = 0;

    void SetProperties(Vec3 position, Vec3 rotation, std::string layer, int order, mySwitch isSearch);
    void Describe(Engine::Fields& field);
};

struct FlagDatabase final : ScriptableObjectBase {
    std::vector<Flag> flags;

    static Asset<FlagDatabase> GetDatabase() { return Utils::GetAsset2<FlagDatabase>(); }
    // The records lie directly in the vector, so a pointer to one is good only until the vector
    // grows or is reordered.
    Flag* GetFlag(int id) { return FindById(flags, id); }
    void Describe(Engine::Fields& field) override { field("flags", flags); }
};

struct Ship : PictureRecord {
    explicit Ship(int id = 0) : PictureRecord(id) {}

    Vec3 rostrum{0};
    Vec3 mast{0};
    Vec3 stern{0};

    void SetPosSticker(Vec3 atRostrum, Vec3 atMast, Vec3 atStern);
    void Describe(Engine::Fields& field);
};

struct ShipDatabase final : ScriptableObjectBase {
    std::vector<Ship> ships;

    // The result can be null, and Ship::SetPosSticker checks it before saving.
    static Asset<ShipDatabase> GetDatabase() { return Utils::GetAsset2<ShipDatabase>(); }
    Ship* GetShip(int id) { return FindById(ships, id); }
    void Describe(Engine::Fields& field) override { field("ships", ships); }
};

struct ShortInfoShip {
    // The references start at -1 while a record's own id defaults to 0, so an unfilled reference
    // does not match a default record.
    int shipID = -1;
    int rostrumID = -1;
    int mastID = -1;
    int sternID = -1;

    void Describe(Engine::Fields& field);
};

struct Task {
    explicit Task(int id = 0) : id(id) {}

    int id;
    ShortInfoShip shortInfoShip;

    void Describe(Engine::Fields& field);
};

struct TaskDatabase final : ScriptableObjectBase {
    std::vector<Task> tasks;

    static Asset<TaskDatabase> GetDatabase() { return Utils::GetAsset2<TaskDatabase>(); }
    Task* GetTask(int id) { return FindById(tasks, id); }
    void Describe(Engine::Fields& field) override { field("tasks", tasks); }
};

}
