#pragma once

// A scrolling list of the toppings of a sandwich record, for a sandwich editor; the game itself shows none.

#include "toolkit/pelkor_objects/list_controller.h"
#include "toolkit/records/sandwiches.h"

namespace Pelkor::MiniGame9 {

/// A topping's button in the list.
class StickerBttnController final : public StickerBttnBase {
public:
    ShortInfoIngredient info;

    using StickerBttnBase::Init;
    /// Shows the topping's picture from the topping database.
    void Init(const ShortInfoIngredient& ingredient);
    void Show() { CheckEnable(true); }
    void Hide() { CheckEnable(false); }

    void Describe(Engine::Fields& field) override;
};

/// The toppings, from the top of the list down.
class ListController final : public Pelkor::ListController {
public:
    static inline Ref<ListController> Instance;

    using Pelkor::ListController::AddToList;
    void AddToList(const ShortInfoIngredient& ingredient, bool resetScrollbar);
    std::string Title(int id) const override { return Engine::EnumName(IngredientsName(id)); }

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}
