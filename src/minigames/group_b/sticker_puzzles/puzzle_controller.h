#pragma once

#include "minigames/group_b/sticker_puzzles/records.h"

namespace Pelkor::MiniGame1 {

/// One puzzle: its picture, which waits inactive until it is chosen, and its stickers.
class PuzzleController final : public Engine::Component {
public:
    static inline Engine::Event<PuzzlesName> OnSavePuzzle;

    PuzzlesName puzzleName = PuzzlesName::None;
    Ref<Node> background;
    std::vector<Sticker> stickers;

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void SelectPuzzle(PuzzlesName name);
};

}
