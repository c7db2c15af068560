/*
 * One mission runs from choosing a leaf to laying the cut figure on the table. A mission update
 * opens the leaf panel after a delay; a leaf of the right colour swaps it for the figure panel,
 * and the right figure lays out the dots. When the dots are done, the figure moves to a free table
 * point, the mission is marked complete and a copy stays behind. The _waiting state decides which
 * kind of item is accepted at each stage, and _leafFigure is reused for each cut.
 */
#include "minigames/group_a/paper_cutting/cutting_place.h"

#include "audio/audio_controller.h"
#include "minigames/group_a/paper_cutting/tutorial.h"
#include "toolkit/common/q_virtual.h"

namespace Orbek::MiniGame7 {

void CuttingPlaceController::Describe(Engine::Fields& field) {
    field("_missionManager", _missionManager);
    field("_dottingController", _dottingController);
    field("_tutorialManager", _tutorialManager);
    field("_leafFigure", _leafFigure);
    field("_leafFiguresDots", _leafFiguresDots);
    field("_cuttingSheet", _cuttingSheet);
    field("_cuttingSheetScale", _cuttingSheetScale);
    field("_cuttedFiguresHolder", _cuttedFiguresHolder);
    field("_onTablePoints", _onTablePoints);
    field("_leafsScrollView", _leafsScrollView);
    field("_figuresScrollView", _figuresScrollView);
    field("_cuttingParticles", _cuttingParticles);
}

void CuttingPlaceController::OnCreate() {
    _cuttingSheetSpriteRenderer = _cuttingSheet->Get<Engine::SpriteRenderer>();
    // Kept as the sheet's resting place, to which ScaleCuttingSheet brings it back with each
    // change of size.
    _cuttingsheet_default_position = Vec2(_cuttingSheet->localPosition());
}

void CuttingPlaceController::OnEnable() {
    Listen(DragableItem::OnItemSelected, &CuttingPlaceController::ItemSelectedHandler);
    Listen(DottingFigureController::OnComplete, &CuttingPlaceController::DottingCompleteHandler);
    Listen(MiniGame7MissionManager::MissionUpdated, &CuttingPlaceController::MissionUpdatedHandler);
}

void CuttingPlaceController::MissionUpdatedHandler(Mission&) {
    Tween::DelayedCall(mission_prompt_delay, Clock::Real, this, &CuttingPlaceController::ShowLeafPrompt);
}

void CuttingPlaceController::ShowLeafPrompt() {
    _waiting = Waiting::Leaf;
    _leafsScrollView->SetPanelVisible(true);
    _tutorialManager->SwipingRoulette()->Cloud()->ShowCloud(
        {this, [this] {
             // Looked up when the cloud calls back, not when the prompt begins, so the leaf shown
             // belongs to the mission current at that moment.
             if (const Mission* mission = _missionManager->CurrentMission())
                 _tutorialManager->SwipingRoulette()->ShowLeaf(mission->Color());
         }});
}

void CuttingPlaceController::ItemSelectedHandler(DragableItem& item) {
    Mission* mission = _missionManager->CurrentMission();
    if (!mission) return Log::Error("CurrentMission: is null!");
    if (mission->IsComplete()) return Log::Error("CurrentMission: is complete!");

    switch (item.ItemType()) {
    case DragableItemType::Leaf: {
        // A leaf let go while the panels change over, or during the cut, would spoil the sheet for good.
        if (_waiting != Waiting::Leaf) return;
        _leaf = item;
        // Done for a wrong colour too: the sheet takes on that colour, but _waiting stays at Leaf,
        // so another leaf can be tried and repaints the sheet.
        PrepareCuttingSheet();
        _cuttingLeafCorrectColor = item.AsLeaf()->Color() == mission->Color();
        if (!_cuttingLeafCorrectColor) return;

        _waiting = Waiting::Figure;
        // The figure panel opens from the leaf panel's callback, so the change is made in sequence
        // and not with both moving at once.
        _leafsScrollView->SetPanelVisible(false, {this, [this] { _figuresScrollView->SetPanelVisible(true); }});
        _tutorialManager->SwipingRoulette()->ShowDottedFigure(mission->Figure());
        return;
    }
    case DragableItemType::Figure: {
        if (_waiting != Waiting::Figure || !_cuttingSheetReady || !_cuttingLeafCorrectColor) return;
        _figure = item;
        OnFingerStop();
        const Ref<DottedFigure> figure = item.AsFigure();
        // A wrong figure leaves _waiting at Figure, so the next one can still be tried.
        if (figure->Figure() != mission->Figure()) return;

        // One cut at a time: a second right figure would lay a second ring of dots.
        _waiting = Waiting::Nothing;
        _figuresScrollView->SetPanelVisible(false);
        _tutorialManager->SwipingRoulette()->Cloud()->HideCloud(false);
        _tutorialManager->SwipingRoulette()->HideItems();
        PrepareCutting(*figure);
        return;
    }
    }
    // Both cases return, so only an item of some other type gets here.
    Log::Error("ItemSelected: DragableItemType not found!");
}

void CuttingPlaceController::PrepareCuttingSheet() {
    const Color leafColor = _leaf->GetSpriteRenderer()->color;
    // Only the leaf's red, green and blue are taken. The alpha belongs to the fades: a hidden
    // sheet at 0 must stay at 0 until ShowCuttingSheet fades it in, or it would pop into view.
    _cuttingSheetSpriteRenderer->color =
        Color(leafColor.r, leafColor.g, leafColor.b, _cuttingSheetSpriteRenderer->color.a);
    // Once the sheet is out, a further leaf only recolours it and does not start the entrance
    // again.
    if (_cuttingSheetReady) return;
    _cuttingSheetReady = true;
    ShowCuttingSheet();
}

void CuttingPlaceController::ShowCuttingSheet() {
    Tween::Fade(_cuttingSheetSpriteRenderer, 1, cutting_sheet_fade_duration);
    ScaleCuttingSheet(_cuttingSheetScale);
}

void CuttingPlaceController::HideCuttingSheet() {
    Tween::Fade(_cuttingSheetSpriteRenderer, 0, cutting_sheet_fade_duration);
    Tween::DelayedCall(sheet_shrink_delay, Clock::Real, this, [this] { ScaleCuttingSheet(Vec2(0)); });
}

void CuttingPlaceController::ScaleCuttingSheet(Vec2 scale) {
    Tween::Scale(_cuttingSheet, scale, cutting_sheet_prepare_duration);
    Tween::LocalMove(_cuttingSheet, _cuttingsheet_default_position, cutting_sheet_prepare_duration);
}

void CuttingPlaceController::FadeCuttingSheetSpriteRenderer(bool visible) {
    Tween::Fade(_cuttingSheetSpriteRenderer, visible ? 1.f : 0.f, cutting_sheet_fade_duration);
}

void CuttingPlaceController::PrepareCutting(const DottedFigure& figure) {
    _leafFigure->sprite = figure.FigureSprite();
    _leafFigure->color = _cuttingSheetSpriteRenderer->color;
    // The sheet may still be fading in when its colour is copied, and the figure would otherwise
    // stay half transparent.
    _leafFigure->color.a = 1;
    DrawDots(figure);
    _leafFigure->SetEnabled(true);
}

void CuttingPlaceController::DrawDots(const DottedFigure& figure) {
    _dottingController->InstantiateDots(figure, _leafFiguresDots);
}

void CuttingPlaceController::DottingCompleteHandler() {
    _dottingController->ClaerAll();
    _cuttingParticles->Play();
    AudioController::PlaySound("confetti");
    AudioController::PlaySound("jingle");
    AudioController::PlaySound("hlopok");

    // The figure waits for the particles to finish before it leaves, while the sheet starts to
    // fade at once. The reset comes last because it copies the figure where the move has put it; a
    // missing mission skips only the marking.
    QVirtual::AddToQueue(Tween::DelayedCall(_cuttingParticles->duration(), Clock::Real, this, [this] {
        PasteCuttedOnTable().OnComplete(this, [this] {
            if (Mission* mission = _missionManager->CurrentMission()) _missionManager->SetMissionConplete(*mission);
            RestoreAfterCutting();
        });
    }));
    HideCuttingSheet();
}

Tween CuttingPlaceController::PasteCuttedOnTable() {
    const Ref<Node> figure = _leafFigure->node();
    const Ref<Node> spot = GetOnTablePoint(table_point_tries);
    Tween::Scale(figure, cutted_figure_ontable_scale, cutted_figure_past_duration);
    Tween::LocalRotate(figure, Vec3(-60, 0, 32), cutted_figure_past_duration);
    // All three tweens last equally long, so the end of the move can stand for the end of the
    // scaling and turning too.
    return Tween::Move(figure, spot->position(), cutted_figure_past_duration);
}

// Random draws come first, tries + 1 of them, and then a scan in order, so a free point is found
// if there is one. With four points, 0, 1 and 3 taken, the draws may all miss, but the scan fails
// on 0 and 1 and takes 2. The insert both tests and claims an index: its second value is false for
// one already taken.
Ref<Node> CuttingPlaceController::GetOnTablePoint(int tries) {
    const std::size_t count = _onTablePoints.size();
    if (count > 0) {
        for (int i = 0; i <= tries; ++i) {
            const int drawn = Random::Index(count);
            if (_onTable.insert(drawn).second) return _onTablePoints[static_cast<std::size_t>(drawn)];
        }
        for (std::size_t i = 0; i < count; ++i)
            if (_onTable.insert(static_cast<int>(i)).second) return _onTablePoints[i];
    }
    Log::Error("GetOnTablePoint: free point not found!");
    // The holder stands in when there are no points or all are taken, so the caller still has a
    // position to move to.
    return _cuttedFiguresHolder;
}

// Leaves a plain copy on the table and frees the working figure for the next cut. It must run
// after the paste tweens end, since it copies the scale, place and rotation they reached.
void CuttingPlaceController::RestoreAfterCutting() {
    const Ref<Node> figure = _leafFigure->node();
    const std::string name = _leafFigure->sprite ? _leafFigure->sprite->name() : "Figure";
    const Ref<Node> copy = Node::Create(name, _cuttedFiguresHolder);
    copy->SetLocalScale(figure->localScale());
    // Set in world space, as the holder need not share the figure's parent.
    copy->SetPosition(figure->position());
    copy->SetLocalRotation(figure->localRotation());
    const Ref<Engine::SpriteRenderer> renderer = copy->Add<Engine::SpriteRenderer>();
    renderer->sprite = _leafFigure->sprite;
    renderer->color = _leafFigure->color;
    renderer->sortingLayer = _leafFigure->sortingLayer;
    // One step lower, so that the next figure is drawn over those already on the table.
    renderer->sortingOrder = _leafFigure->sortingOrder - 1;

    _leafFigure->SetEnabled(false);
    figure->SetLocalRotation(Vec3(0));
    figure->SetLocalScale(Vec3(1));
    figure->SetLocalPosition(Vec3(0));
    // Lets the next leaf bring the sheet in again; until then PrepareCuttingSheet would only
    // recolour it.
    _cuttingSheetReady = false;
}

}
