#pragma once

#include "minigames/group_a/paper_cutting/missions.h"

class UIPanel;

namespace Orbek::MiniGame7 {

/// The paper cutting: Pimlo thinks of a colour and a figure, the child lays that paper and that figure on the
/// table and taps round the outline, and the cut figure joins the others. It ends after the last mission.
class Minigame7Manager final : public Engine::Component, public ITrigger {
public:
    /// The stars not earned: none can be lost, so the end panel shows the game's usual two.
    static constexpr int bonus_stars = 1;
    /// Real seconds from the last figure to the end panel.
    static constexpr float win_panel_delay = 1;

    void GameReadyHandler();
    void MissionsCompleteHandler();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Ref<UIPanel> _winPanel;
    Ref<Node> _panelLeafs;
    Ref<Node> _panelFigures;
    Ref<Node> _cloudPrompt;
    Ref<MiniGame7MissionManager> _missionManager;
};

}
