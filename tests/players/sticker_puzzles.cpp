#include "drive/player.h"
#include "minigames/group_b/sticker_puzzles/puzzle_controller.h"
#include "minigames/group_b/sticker_puzzles/sticker_controller.h"
#include "minigames/group_b/sticker_puzzles/sticker_list.h"
#include "toolkit/pelkor_objects/bttn_controller.h"

namespace Drive {

namespace {

using namespace Pelkor::MiniGame1;

/// Chooses the puzzle of its level, then drags each sticker from the list onto its own shadow.
class StickerPuzzlesPlayer final : public Player {
public:
    int levelCount() const override { return 1; }

private:
    void TakeTurn() override {
        const auto pictures =
            All<PuzzleController>([](PuzzleController& puzzle) { return puzzle.background->isActive(); });
        if (pictures.empty()) return Choose();
        if (!Pelkor::BttnController::CanDrag) return;

        const auto waiting =
            All<StickerBttnController>([](StickerBttnController& button) { return button.ico->isEnabled(); });
        const auto shadows =
            All<StickerController>([](StickerController& shadow) { return !shadow.figure()->node().isActive(); });
        if (waiting.empty() || shadows.empty() ||
            !std::ranges::all_of(waiting, [](const Spot& b) { return b.isOnScreen(); }))
            return;

        const auto& button = waiting.front();
        const auto own = std::ranges::find(shadows, button->stickersName, &StickerController::stickersName);
        if (own == shadows.end()) return;
        Drag(button, Blunders() ? Spot(AnyOf(shadows)) : Spot(*own), 0.8f);
    }

    /// Taps the puzzle's picture in the chooser, once it has grown in.
    void Choose() {
        const auto buttons = All<Engine::Button>([this](Engine::Button& button) {
            return button.node().name == fmt::format("Button {}", level()) && button.node().localScale().x > 0.99f;
        });
        if (!buttons.empty() && Spot(buttons.front()).isOnScreen()) Tap(buttons.front());
    }
};

}

std::unique_ptr<Player> MakeStickerPuzzlesPlayer() {
    return std::make_unique<StickerPuzzlesPlayer>();
}

}
