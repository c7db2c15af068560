/*
 * Declares a roulette that keeps two separate picture lists, one keyed by leaf colour and one by
 * figure, taken from the leaf panel and the figure panel. PrepareData belongs before anything that
 * reads the lists. Two static events tie it to the finger hint, so Minigame7FingerTutorial can
 * listen without holding a reference to the roulette.
 */
#pragma once

#include "minigames/group_a/paper_cutting/panels.h"
#include "toolkit/clouds_roulettes/ani_cloud_prompt_visibility.h"
#include "toolkit/clouds_roulettes/swiping_roulette.h"

namespace Orbek::MiniGame7 {

class RouletteItem7 final : public RouletteItem {};

/// Pimlo's thought: the pictures of every leaf or every figure spin past until the wanted one stops.
class SwipingRoulette7 final : public SwipingRoulette {
public:
    struct RoulleteLeaf {
        Ref<Node> Parent;
        Ref<RouletteItem7> Item;
        ELeafColor Color;
    };
    struct RoulleteFigure {
        Ref<Node> Parent;
        RouletteBase::Item Item;
        EFigure Figure;
    };

    // Static, so listeners subscribe to the class and not to one instance. Minigame7FingerTutorial
    // answers this event by arming a delay, not by showing the finger at once.
    static inline Engine::Event<> OnFingerStart;
    static inline Engine::Event<> OnFingerStop;

    std::string SortingLayerName = "Treat";
    int SortingOrder = 0;

    /// Makes a picture of every item of both panels.
    void PrepareData();
    void ShowLeaf(ELeafColor color);
    void ShowDottedFigure(EFigure figure);
    void ShowItem(const Item& item, DragableItemType itemType);
    void SetPromptVisible(bool visible, Action callback = {});

    const Ref<Project::Shared::CloudPrompt::AniCloudPromptVisibility>& Cloud() const { return _visibilityController; }
    // Handed out by reference, as is the figure list: iterators and element references do not
    // survive a change in the vector's size.
    const std::vector<RoulleteLeaf>& RouletteLeafs() const { return _rouletteLeafs; }
    const std::vector<RoulleteFigure>& RouletteFigures() const { return _rouletteFigures; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    Ref<RouletteItem7> MakePicture(const std::string& name, const DragableItem& from, Vec3 scale);

    Ref<ScrollViewCustom> _leafsScrollView;
    Ref<ScrollViewCustom> _figuresScrollView;
    Ref<Node> _fingerPanel;
    Ref<Node> _fingerLeafZone;
    Ref<Project::Shared::CloudPrompt::AniCloudPromptVisibility> _visibilityController;
    std::vector<RoulleteLeaf> _rouletteLeafs;
    std::vector<RoulleteFigure> _rouletteFigures;
    Vec3 _leafsScale{1.4f, 1.4f, 0};
    Vec3 _figuresScale{0.5f, 0.5f, 0};
};

}
