#include "drive/player.h"
#include "minigames/group_a/contours/contour_choise.h"
#include "minigames/group_a/contours/mission_manager.h"

namespace Drive {

namespace {

using Project::Scripts::MiniGame5::MiniGame5MissionManager;
using Project::Scripts::MiniGame5::Controllers::TargetPoint;

/// Picks its contour in the chooser, starts at any dot, goes either way round, and drags the point on to each next dot.
class ContoursPlayer final : public Player {
    int levelCount() const override { return 10; }

    void TakeTurn() override {
        const auto choices =
            All<ContourChoise>([&](const ContourChoise& choice) { return choice.ContourIndex() == level(); });
        if (!choices.empty()) {
            if (Spot(choices.front()).isOnScreen()) Tap(choices.front());
            return;
        }

        const auto manager = The<MiniGame5MissionManager>();
        if (!manager || !manager->Contour()) return;
        const auto& contour = *manager->Contour();
        const auto& point = contour.PointController();
        if (!point->isActive || point->IsDragging()) return;

        std::vector<Ref<TargetPoint>> targets;
        for (const auto& target : point->Targets()) targets.push_back(target.As<TargetPoint>());
        // At first every dot is a target, and any may be the start.
        std::vector<Ref<TargetPoint>> wrong = contour.Points();
        std::erase_if(wrong, [&](const auto& dot) { return std::ranges::find(targets, dot) != targets.end(); });

        const Ref<TargetPoint> dot = !wrong.empty() && Blunders() ? AnyOf(wrong) : AnyOf(targets);
        Drag(point, dot);
    }
};

}

std::unique_ptr<Player> MakeContoursPlayer() {
    return std::make_unique<ContoursPlayer>();
}

}
