#pragma once

#include "minigames/group_a/paper_cutting/roulette.h"
#include "toolkit/characters/family_models.h"
#include "toolkit/finger/finger_tutorial.h"

#include <map>

namespace Orbek::MiniGame7 {

/// Pimlo's praise after each figure.
class Minigame7Tutorial final : public Engine::Component, public ITrigger {
public:
    static constexpr const char* praise_voice = "pim-19";

    const Ref<SwipingRoulette7>& SwipingRoulette() const { return _swipingRoulette; }

    void Describe(Engine::Fields& field) override { field("_swipingRoulette", _swipingRoulette); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void MissionCompleteHandler(Mission& mission);
    void MissionsCompleteHandler() {}

    Ref<MiniGame7MissionManager> _missionManager;
    Ref<Characters::CharactersManager> _charactersManager;
    Ref<SwipingRoulette7> _swipingRoulette;
};

/// Once a prompt has been left alone for a while, a finger shows the drag from the panel to the sheet.
class Minigame7FingerTutorial final : public Engine::Component {
public:
    /// Game seconds from a prompt to its hint.
    static constexpr float hint_delay = 6;

    void StartFingerTutorial();
    void StopFingerTutorial();
    void ShowTarget(bool visible);

    bool IsWaiting() const { return _fingerTutorial.isActive(); }
    bool IsShowing() const { return _finger != nullptr; }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void PlayHint();

    Ref<Node> _fingerPanel;
    Ref<Node> _fingerLeafZone;
    Ref<Node> _target;
    Tween _fingerTutorial;
    std::shared_ptr<FingerTutorial> _finger;
};

}

namespace Assets::Project::Scripts::MiniGame7::Characters {

class PimloModel7 final : public Orbek::Characters::PimloModel {};

}

namespace Assets::Project::Scripts::MiniGame7 {

/// Clip names of each figure and colour, for lines that were never recorded.
struct MiniGame7AudioClips {
    static constexpr const char* Background = "";
    static const std::map<Orbek::MiniGame7::EFigure, std::string> Figures;
    static const std::map<Orbek::MiniGame7::ELeafColor, std::string> LeafColors;

    static std::string GetFigureClip(Orbek::MiniGame7::EFigure figure) { return Figures.at(figure); }
    static std::string GetLeafColorClip(Orbek::MiniGame7::ELeafColor color) { return LeafColors.at(color); }
};

}
