/*
 * Keeps backgrounds and object records in two tables. A caller takes a table from GetDatabase,
 * finds a background by id and then, again by id, an object placed on it. The pointers lead into
 * the vectors of the shared table, so a change made through them is seen by whoever asks for the
 * table next, but it reaches the override file only with a save.
 */
#pragma once

#include "toolkit/records/names.h"
#include "toolkit/records/picture_record.h"
#include "toolkit/records/scriptable_object_base.h"
#include "toolkit/records/utils.h"

namespace Pelkor {

/// An object placed on a background.
struct ShortInfoObject {
    explicit ShortInfoObject(int id = 0) : id(id) {}

    int id;
    Vec3 pos{0};
    std::string sortingLayer = "Default";
    int orderInLayer = 0;
    mySwitch isSearch = mySwitch::On;
    int count = 0;

    void Describe(Engine::Fields& field);
};

/// A background, with what is to be found on it.
struct BG : PictureRecord {
    using PictureRecord::PictureRecord;

    mySwitch isBuy = mySwitch::On;
    int coin = 0;
    // A stored field of its own: adding to objects does not change it.
    int countObjects = 0;
    std::vector<ShortInfoObject> objects;

    // Null when the id is absent; a pointer kept from here dangles once objects reallocates.
    ShortInfoObject* GetInfoObject(int id) { return FindById(objects, id); }
    /// Changes one object, and saves the database.
    void SetProperties(int id, Vec3 pos, const std::string& sortingLayer, int orderInLayer, mySwitch isSearch);
    void Describe(Engine::Fields& field);
};

struct BGDatabase final : ScriptableObjectBase {
    std::vector<BG> backgrounds;

    static Asset<BGDatabase> GetDatabase() { return Utils::GetAsset2<BGDatabase>(); }
    BG* GetBackground(int id) { return FindById(backgrounds, id); }
    void Describe(Engine::Fields& field) override { field("backgrounds", backgrounds); }
};

struct Objectt : PictureRecord {
    using PictureRecord::PictureRecord;
};

struct ObjectDatabase final : ScriptableObjectBase {
    std::vector<Objectt> objects;

    static Asset<ObjectDatabase> GetDatabase() { return Utils::GetAsset2<ObjectDatabase>(); }
    Objectt* GetObject(int id) { return FindById(objects, id); }
    void Describe(Engine::Fields& field) override { field("objects", objects); }
};

}
