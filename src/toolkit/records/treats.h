/*
 * Keeps treats, kitchens and lists of wishes in three tables. A kitchen and a list have treats of
 * their own, each with an id and a position, and a wish also has a count. Lookups go from a table
 * to a kitchen or list and then to its treat, by id at both steps. The pointers lead into the
 * shared tables, so changes through them last for the run but are stored only by a save.
 */
#pragma once

#include "toolkit/records/names.h"
#include "toolkit/records/picture_record.h"
#include "toolkit/records/scriptable_object_base.h"
#include "toolkit/records/utils.h"

namespace Pelkor {

struct Treat : PictureRecord {
    using PictureRecord::PictureRecord;
};

struct TreatDatabase final : ScriptableObjectBase {
    std::vector<Treat> treats;

    static Asset<TreatDatabase> GetDatabase() { return Utils::GetAsset2<TreatDatabase>(); }
    Treat* GetTreat(int id) { return FindById(treats, id); }
    void Describe(Engine::Fields& field) override { field("treats", treats); }
};

/// A treat placed in a kitchen.
struct ShortInfoTreat {
    explicit ShortInfoTreat(int id = 0) : id(id) {}

    int id;
    Vec3 pos{0};

    void Describe(Engine::Fields& field);
};

struct Kitchen : PictureRecord {
    using PictureRecord::PictureRecord;

    mySwitch isBuy = mySwitch::On;
    int coin = 0;
    // Not derived from treats; whoever adds a treat has to set this as well.
    int countTreat = 0;
    std::vector<ShortInfoTreat> treats;

    // Searches the treats placed in this kitchen, not the kitchens.
    ShortInfoTreat* GetInfoKitchen(int id) { return FindById(treats, id); }
    // Unlike ListTreat::SetPosSticker, this does not save: the caller has to save the
    // KitchenDatabase for the move to outlast the run.
    void SetPosSticker(int id, Vec3 pos) { RequireById(treats, id).pos = pos; }
    void Describe(Engine::Fields& field);
};

struct KitchenDatabase final : ScriptableObjectBase {
    std::vector<Kitchen> kitchens;

    static Asset<KitchenDatabase> GetDatabase() { return Utils::GetAsset2<KitchenDatabase>(); }
    // Null for an unknown id; also writes a log line.
    Kitchen* GetKitchen(int id);
    void Describe(Engine::Fields& field) override { field("kitchens", kitchens); }
};

/// One wish: a treat, and how many of it.
struct ShortInfoTreatinListTreat {
    explicit ShortInfoTreatinListTreat(int id = 0) : id(id) {}

    int id;
    // How many of this treat are wished for, while countTreat in ListTreat is a separate field of
    // the whole list.
    int count = 0;
    Vec3 pos{0};

    void Describe(Engine::Fields& field);
};

/// What one guest wishes for.
struct ListTreat {
    explicit ListTreat(int id = 0) : id(id) {}

    int id;
    mySwitch isBuy = mySwitch::On;
    int countTreat = 0;
    std::vector<ShortInfoTreatinListTreat> treats;

    ShortInfoTreatinListTreat* GetInfoTreat(int id) { return FindById(treats, id); }
    /// Moves one wish, and saves the database.
    void SetPosSticker(int id, Vec3 pos);
    void Describe(Engine::Fields& field);
};

struct ListTreatDatabase final : ScriptableObjectBase {
    std::vector<ListTreat> listsTreat;

    static Asset<ListTreatDatabase> GetDatabase() { return Utils::GetAsset2<ListTreatDatabase>(); }
    ListTreat* GetListTreat(int id) { return FindById(listsTreat, id); }
    void Describe(Engine::Fields& field) override { field("listsTreat", listsTreat); }
};

}
