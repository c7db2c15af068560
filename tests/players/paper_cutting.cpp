#include "drive/player.h"
#include "minigames/group_a/paper_cutting/cutting_place.h"

namespace Drive {

namespace {

using namespace Orbek::MiniGame7;

/// Drags the paper that Pimlo thinks of onto the board, then the figure, scrolling the panel to find them, and taps
/// the star round the outline until the figure is cut out.
class PaperCuttingPlayer final : public Player {
    void TakeTurn() override {
        const auto place = The<CuttingPlaceController>();
        const auto missions = The<MiniGame7MissionManager>();
        if (!place || !missions || !missions->CurrentMission()) return;
        const Mission& mission = *missions->CurrentMission();

        if (place->Dotting()->IsActive()) return Tap(place->Dotting()->Star());

        if (place->waiting() == CuttingPlaceController::Waiting::Leaf)
            Choose(DragableItemType::Leaf,
                   [&](const DragableItem& item) { return item.AsLeaf()->Color() == mission.Color(); });
        else if (place->waiting() == CuttingPlaceController::Waiting::Figure)
            Choose(DragableItemType::Figure,
                   [&](const DragableItem& item) { return item.AsFigure()->Figure() == mission.Figure(); });
    }

    /// Drags the wanted item of the panel of that type, or now and then another, once the panel is out.
    void Choose(DragableItemType type, auto wanted) {
        const auto panels = All<ScrollViewCustom>([&](const ScrollViewCustom& panel) {
            return !panel.DragableItems().empty() && panel.DragableItems().front()->ItemType() == type;
        });
        if (panels.empty() || panels.front()->node().localScale().x < 0.99f) return;

        const auto& items = panels.front()->DragableItems();
        std::vector<Ref<DragableItem>> right, wrong;
        for (const auto& item : items) (wanted(*item) ? right : wrong).push_back(item);
        const Ref<DragableItem> item = Blunders() && !wrong.empty() ? AnyOf(wrong) : right.front();

        // Only a whole item in the panel's window can be taken; otherwise the column is pushed along.
        const Orbek::SpecificAreaSquare& area = *item->specificAreaController;
        const Vec2 at = item->node().position();
        const float half = 0.75f;
        if (area.IsPointIn(at + Vec2(0, half)) && area.IsPointIn(at - Vec2(0, half))) return Drag(item, place());

        const Vec2 centre = area.node().position();
        const float push = at.y > centre.y ? -2.5f : 2.5f;
        Drag(Vec2(centre.x, centre.y - push / 2), Vec2(centre.x, centre.y + push / 2), 0.5f);
    }

    static Ref<Orbek::MiniGame7::CuttingPlaceController> place() { return The<CuttingPlaceController>(); }
};

}

std::unique_ptr<Player> MakePaperCuttingPlayer() {
    return std::make_unique<PaperCuttingPlayer>();
}

}
