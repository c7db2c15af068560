/*
 * Keeps berries and levels in two tables. A level holds two separate lists: the berries that
 * belong to it, and the cells of its grid, which carry the positions. Lookups go from the table to
 * a level and from there to a berry or a cell, with null for an id that is absent, while the
 * setters throw instead.
 */
#pragma once

#include "toolkit/records/names.h"
#include "toolkit/records/picture_record.h"
#include "toolkit/records/scriptable_object_base.h"
#include "toolkit/records/utils.h"

namespace Pelkor {

struct Berry : PictureRecord {
    using PictureRecord::PictureRecord;
};

struct BerryDatabase final : ScriptableObjectBase {
    std::vector<Berry> berries;

    static Asset<BerryDatabase> GetDatabase() { return Utils::GetAsset2<BerryDatabase>(); }
    Berry* GetBerry(int id) { return FindById(berries, id); }
    void Describe(Engine::Fields& field) override { field("berries", berries); }
};

/// A cell of a level's grid.
struct ShortInfoPositon {
    // A cell made without arguments is row 1, column 1, which fits the grid of one row and one
    // column that SettingLevel starts with.
    explicit ShortInfoPositon(int id = 0, int row = 1, int column = 1) : id(id), row(row), column(column) {}

    int id;
    int row;
    int column;
    Vec3 pos{0};

    void Describe(Engine::Fields& field);
};

/// A level's grid. The C of `countСolumns` is Cyrillic, as stored files have it.
struct SettingLevel {
    // The counts create no cells: a fresh grid says 1 by 1 while positions is still empty.
    int countRows = 1;
    int countСolumns = 1;
    std::vector<ShortInfoPositon> positions;

    void Describe(Engine::Fields& field);
};

// Holds no position; those are in the cells of the grid.
struct ShortInfoBerry {
    explicit ShortInfoBerry(int id = 0) : id(id) {}

    int id;
    mySwitch isSearch = mySwitch::On;

    void Describe(Engine::Fields& field);
};

/// Berries, and the grid on which they lie.
struct Level {
    explicit Level(int id = 0) : id(id) {}

    int id;
    mySwitch isBuy = mySwitch::On;
    int countBerries = 1;
    SettingLevel settings;
    std::vector<ShortInfoBerry> berries;

    ShortInfoBerry* GetInfoBerry(int id) { return FindById(berries, id); }
    ShortInfoPositon* GetInfoPosition(int id) { return FindById(settings.positions, id); }
    ShortInfoPositon* GetInfoPosition(int row, int column);
    // Changes the table in memory only. LevelDatabase::SetBerrProperties calls this and then
    // saves.
    void SetProperties(int id, Vec3 pos) { RequireById(settings.positions, id).pos = pos; }
    void Describe(Engine::Fields& field);
};

struct LevelDatabase final : ScriptableObjectBase {
    std::vector<Level> levels;

    static Asset<LevelDatabase> GetDatabase() { return Utils::GetAsset2<LevelDatabase>(); }
    Level* GetLevel(int id) { return FindById(levels, id); }
    /// Moves one cell of a level, and saves.
    void SetBerrProperties(int level, int berry, Vec3 pos);
    void Describe(Engine::Fields& field) override { field("levels", levels); }
};

}
