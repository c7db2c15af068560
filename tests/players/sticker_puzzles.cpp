#include "drive/player.h"
#include "engine/physics/collider.h"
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
    int levelCount() const override { return 10; }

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
        if (waiting.empty() || shadows.empty()) return;

        // The topmost button left is always in sight; those further down may be scrolled away.
        const auto& button =
            *std::ranges::max_element(waiting, {}, [](const auto& each) { return Spot(each).pixels().y; });
        if (!Spot(button).isOnScreen()) return;
        const auto own = std::ranges::find(shadows, button->stickersName, &StickerController::stickersName);
        if (own == shadows.end()) return;
        Drag(button, Middle(Blunders() ? AnyOf(shadows) : *own), 0.8f);
    }

    /// A figure stands on its node, and its shadow takes touches higher up.
    static Spot Middle(const Ref<StickerController>& shadow) {
        const auto collider = shadow->node().Get<Engine::Collider>();
        return collider ? Spot(collider->bounds().center()) : Spot(shadow);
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
