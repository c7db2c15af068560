#pragma once

#include "minigames/group_b/sticker_puzzles/records.h"

class UIPanel;

namespace Pelkor::MiniGame1 {

/// Sticker puzzles: the child drags stickers from a list onto their shadows, which come alive; once all are placed the
/// list leaves, the puzzle's story plays, and then the end panel.
class MiniGame1Controller final : public Engine::Component {
public:
    using SelectPuzzle = Engine::Delegate<PuzzlesName>;
    using PlayFinalAnimation = Engine::Delegate<>;

    /// The first to wake.
    static inline Ref<MiniGame1Controller> Instance;
    static inline Engine::Event<> OnGoToNextStory;
    static inline Engine::Event<PuzzlesName> onSelectPuzzle;
    /// The last sticker is in place and the list has gone: the story begins.
    static inline Engine::Event<> onPlayFinalAnimation;

    PuzzlesName puzzleName = PuzzlesName::None;
    bool isRandomPuzzle = false;

    /// Fills the list with the puzzle's stickers and slides it in.
    void CreateList(const std::vector<Sticker>& stickers);
    void GoToNextStory();
    void ClearList();

    int stickersLeft() const { return _findedElements; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void SelectedPuzzle(PuzzlesName name);
    void DecrementElements();
    void CompleteStory();

    Ref<Node> panelStickers;
    Ref<Node> bttnNextPlay;
    Ref<UIPanel> _panelGameEnd;
    int _findedElements = 0;
    Vec3 _startPosPanelStickers{0};
    bool multiTouchBefore = true;
};

}
