/*
 * Fills the sandwich editor's list with topping buttons: AddToList appends an element, has its
 * button look up the topping's picture, and ties the button to the topping's id.
 */
#include "minigames/group_b/butter_board/ingredient_list.h"

namespace Pelkor::MiniGame9 {

void StickerBttnController::Init(const ShortInfoIngredient& ingredient) {
    info = ingredient;
    stickersName = StickersName(ingredient.id);
    const Ingredient* record = Ingredient2Database::GetDatabase()->GetIngredient(ingredient.id);
    // An id the database doesn't know leaves the button without a picture.
    ico->sprite = record ? record->ico : nullptr;
}

void StickerBttnController::Describe(Engine::Fields& field) {
    StickerBttnBase::Describe(field);
    field.Method("Show", this, &StickerBttnController::Show);
    field.Method("Hide", this, &StickerBttnController::Hide);
}

void ListController::OnCreate() {
    Pelkor::ListController::OnCreate();
    if (!Instance) Instance = this;
}

void ListController::OnDestroy() {
    // A second list doesn't take the place of the first, so its end must not clear it.
    if (Instance == this) Instance = nullptr;
}

void ListController::AddToList(const ShortInfoIngredient& ingredient, bool resetScrollbar) {
    AddWith(resetScrollbar, [&] {
        const Ref<StickerBttnController> button = AppendElement()->node().Get<StickerBttnController>();
        button->Init(ingredient);
        SetMainButton(button->mainButton, ingredient.id);
    });
}

}
