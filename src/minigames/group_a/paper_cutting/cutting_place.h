#pragma once

#include "minigames/group_a/paper_cutting/dotting.h"
#include "minigames/group_a/paper_cutting/panels.h"

#include <set>

namespace Orbek::MiniGame7 {

class Minigame7Tutorial;

/// Where the sheet of paper lies: it takes the colour of the leaf dropped on it, shows the figure dropped on it
/// as dots, and sends the cut figure off to the table.
class CuttingPlaceController final : public Engine::Component {
public:
    static inline Engine::Event<> OnFingerStop;

    static constexpr float cutting_sheet_prepare_duration = 1.1f;
    static constexpr float cutting_sheet_fade_duration = 0.3f;
    static constexpr float cutted_figure_past_duration = 0.46f;
    static constexpr float cutted_figure_ontable_scale = 0.12f;
    /// Real seconds from a new mission to its prompt.
    static constexpr float mission_prompt_delay = 2;
    /// After the sheet has faded, before it shrinks away.
    static constexpr float sheet_shrink_delay = 0.6f;
    static constexpr int table_point_tries = 4;

    /// What the place takes now. Leaves only while the leaf panel is out, figures only while the figure panel is.
    enum class Waiting { Nothing, Leaf, Figure };

    void ItemSelectedHandler(DragableItem& item);
    void MissionUpdatedHandler(Mission& mission);
    void DottingCompleteHandler();
    void PrepareCuttingSheet();
    void ShowCuttingSheet();
    void HideCuttingSheet();
    void ScaleCuttingSheet(Vec2 scale);
    void FadeCuttingSheetSpriteRenderer(bool visible);
    void PrepareCutting(const DottedFigure& figure);
    void ExecuteDottedFigure(const DottedFigure& figure) { PrepareCutting(figure); }
    void DrawDots(const DottedFigure& figure);
    Tween PasteCuttedOnTable();
    Ref<Node> GetOnTablePoint(int tries);
    void RestoreAfterCutting();

    Waiting waiting() const { return _waiting; }
    bool CuttingSheetReady() const { return _cuttingSheetReady; }
    bool CuttingLeafCorrectColor() const { return _cuttingLeafCorrectColor; }
    const Ref<Engine::SpriteRenderer>& CuttingSheet() const { return _cuttingSheetSpriteRenderer; }
    const Ref<Engine::SpriteRenderer>& LeafFigure() const { return _leafFigure; }
    const Ref<Node>& CuttedFiguresHolder() const { return _cuttedFiguresHolder; }
    const std::vector<Ref<Node>>& OnTablePoints() const { return _onTablePoints; }
    const Ref<DottingFigureController>& Dotting() const { return _dottingController; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowLeafPrompt();

    Ref<MiniGame7MissionManager> _missionManager;
    Ref<DottingFigureController> _dottingController;
    Ref<Minigame7Tutorial> _tutorialManager;
    Ref<Engine::SpriteRenderer> _leafFigure;
    Ref<Node> _leafFiguresDots;
    Ref<Node> _cuttingSheet;
    Ref<Engine::SpriteRenderer> _cuttingSheetSpriteRenderer;
    Vec2 _cuttingSheetScale{1};
    Vec2 _cuttingsheet_default_position{0};
    Ref<Node> _cuttedFiguresHolder;
    std::vector<Ref<Node>> _onTablePoints;
    std::set<int> _onTable;
    Ref<ScrollViewCustom> _leafsScrollView;
    Ref<ScrollViewCustom> _figuresScrollView;
    Ref<Engine::ParticleSystem> _cuttingParticles;

    Ref<DragableItem> _leaf;
    Ref<DragableItem> _figure;
    bool _cuttingSheetReady = false;
    bool _cuttingLeafCorrectColor = false;
    Waiting _waiting = Waiting::Nothing;
};

}
