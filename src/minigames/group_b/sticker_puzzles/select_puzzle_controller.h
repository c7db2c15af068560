#pragma once

#include "engine/animator/animator.h"
#include "engine/prelude.h"
#include "engine/sound/sound_clip.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/records/names.h"

/// The chooser of the ten sticker puzzles. The puzzle chosen is kept for the whole run, so the scene, loaded again,
/// goes straight back to it.
class SelectPuzzleController final : public Engine::Component {
public:
    static inline Engine::Event<Pelkor::PuzzlesName> OnSelectedPuzzle;
    static inline Pelkor::PuzzlesName _savedPuzzle = Pelkor::PuzzlesName::None;
    static inline bool _puzzleSelected = false;

    /// For the puzzle buttons, 0 to 9.
    void Select(int value);
    void BackButton();
    void ClearPuzzle();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnStart() override;

    void Hide();
    void SavePuzzle(Pelkor::PuzzlesName name);
    void NextPuzzle();

    Ref<Node> panel;
    Ref<Node> bg;
    Ref<Node> _label;
    std::vector<Asset<Engine::SoundClip>> audioClips;
    std::vector<Ref<Engine::Animator>> _buttons;
    Ref<Engine::RectTransform> _scrollView;
};
