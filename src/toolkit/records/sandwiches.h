/*
 * Keeps ingredients and sandwiches in two tables. An Ingredient is the record with the picture; a
 * ShortInfoIngredient says how one lies on a given sandwich, and has its own position, layer and
 * turn. Lookups by id return pointers into the shared tables, so they hold only while the vectors
 * do not reallocate.
 */
#pragma once

#include "toolkit/records/names.h"
#include "toolkit/records/picture_record.h"
#include "toolkit/records/scriptable_object_base.h"
#include "toolkit/records/utils.h"

namespace Pelkor::MiniGame9 {

struct Ingredient : PictureRecord {
    using PictureRecord::PictureRecord;
};

// GetAsset2 makes the record's path from the type's name, here "Databases/Ingredient2Database", so
// renaming the struct changes which record is loaded.
struct Ingredient2Database final : ScriptableObjectBase {
    std::vector<Ingredient> ingredients;

    static Asset<Ingredient2Database> GetDatabase() { return Utils::GetAsset2<Ingredient2Database>(); }
    Ingredient* GetIngredient(int id) { return FindById(ingredients, id); }
    void Describe(Engine::Fields& field) override { field("ingredients", ingredients); }
};

/// An ingredient as it lies on a sandwich; `rotate` is a quaternion.
struct ShortInfoIngredient {
    explicit ShortInfoIngredient(int id = 0) : id(id) {}

    int id;
    Vec3 pos{0};
    std::string sortingLayer;
    int orderInLayer = 0;
    Engine::Vec4 rotate{0};
    int count = 0;
    mySwitch isSearch = mySwitch::On;

    void Describe(Engine::Fields& field);
};

// SetProperties leaves an ingredient's count as it is. It saves the table from GetDatabase, so a
// change to a copied Sandwich would not get into the file.
struct Sandwich : PictureRecord {
    using PictureRecord::PictureRecord;

    // Stored apart from the list; adding an ingredient does not raise it.
    int countIngredients = 0;
    std::vector<ShortInfoIngredient> ingredients;

    ShortInfoIngredient* GetInfoIngredient(int id) { return FindById(ingredients, id); }
    /// Changes one ingredient, and saves the database.
    void SetProperties(int id, Vec3 pos, Engine::Vec4 rot, const std::string& sortingLayer, int orderInLayer,
                       mySwitch isSearch);
    void Describe(Engine::Fields& field);
};

struct SandwichDatabase final : ScriptableObjectBase {
    std::vector<Sandwich> sandwiches;

    static Asset<SandwichDatabase> GetDatabase() { return Utils::GetAsset2<SandwichDatabase>(); }
    Sandwich* GetSandwich(int id) { return FindById(sandwiches, id); }
    void Describe(Engine::Fields& field) override { field("sandwiches", sandwiches); }
};

}
