/*
 * Describes the stored fields of levels and their grids, finds a cell by row and column, and moves
 * a cell of a level given by id.
 */
#include "toolkit/records/levels.h"

namespace Pelkor {

void ShortInfoPositon::Describe(Engine::Fields& field) {
    field("id", id);
    field("row", row);
    field("column", column);
    field("pos", pos);
}

void SettingLevel::Describe(Engine::Fields& field) {
    field("countRows", countRows);
    field("countСolumns", countСolumns);
    field("positions", positions);
}

void ShortInfoBerry::Describe(Engine::Fields& field) {
    field("id", id);
    field("isSearch", isSearch);
}

void Level::Describe(Engine::Fields& field) {
    field("id", id);
    field("isBuy", isBuy);
    field("countBerries", countBerries);
    field("settings", settings);
    field("berries", berries);
}

ShortInfoPositon* Level::GetInfoPosition(int row, int column) {
    // The row and column stored in a cell are compared, so the order of the cells does not matter;
    // the first match wins.
    for (ShortInfoPositon& cell : settings.positions)
        if (cell.row == row && cell.column == column) return &cell;
    return nullptr;
}

// `berry` is compared with the ids of the grid's cells. An unknown level or cell throws
// out_of_range, and then nothing is saved.
void LevelDatabase::SetBerrProperties(int level, int berry, Vec3 pos) {
    RequireById(levels, level).SetProperties(berry, pos);
    Save();
}

}
