#include "toolkit/records/sandwiches.h"

namespace Pelkor::MiniGame9 {

void ShortInfoIngredient::Describe(Engine::Fields& field) {
    field("id", id);
    field("pos", pos);
    field("sortingLayer", sortingLayer);
    field("orderInLayer", orderInLayer);
    field("rotate", rotate);
    field("count", count);
    field("isSearch", isSearch);
}

void Sandwich::Describe(Engine::Fields& field) {
    PictureRecord::Describe(field);
    // A file stored by an earlier version may still hold an "isBuy"; a stored file's unknown fields are passed over.
    field("countIngredients", countIngredients);
    field("ingredients", ingredients);
}

void Sandwich::SetProperties(int id, Vec3 pos, Engine::Vec4 rot, const std::string& sortingLayer, int orderInLayer,
                             mySwitch isSearch) {
    ShortInfoIngredient& ingredient = RequireById(ingredients, id);
    ingredient.rotate = rot;
    ingredient.pos = pos;
    ingredient.sortingLayer = sortingLayer;
    ingredient.orderInLayer = orderInLayer;
    ingredient.isSearch = isSearch;
    SandwichDatabase::GetDatabase()->Save();
}

}
