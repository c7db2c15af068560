/*
 * Defines the mission, a figure with a colour, and the manager that holds the list. Its events
 * hand out references into that list, which the next InstantiateMissions makes invalid.
 */
#pragma once

#include "engine/prelude.h"
#include "toolkit/common/ready_gate.h"

namespace Orbek::MiniGame7 {

// GetRandomFigure draws from these, and SwipingRoulette7::ShowDottedFigure throws for a value that
// has no item in the figure panel.
enum class EFigure { Triangle, Octogone, Star, Hexagon, Trapeze, Square, Rhombus, Rectangle, Pentagon, Octagram };

// Drawn by GetRandomLeafColor; SwipingRoulette7::ShowLeaf likewise needs a leaf for the colour it
// is given.
enum class ELeafColor { Blue, Orange, Green, Brown, Gray, Red, Yellow, Pink, Purple, Aqua };

enum class DragableItemType { Leaf, Figure };

/// A figure to cut out of paper of one colour.
class Mission {
public:
    Mission(EFigure figure, ELeafColor color) : _figure(figure), _color(color) {}

    EFigure Figure() const { return _figure; }
    ELeafColor Color() const { return _color; }
    bool IsComplete() const { return _isComplete; }
    void MarkAsComplete() { _isComplete = true; }
    std::string ToString() const;

private:
    EFigure _figure;
    ELeafColor _color;
    bool _isComplete = false;
};

/// Draws the missions and hands them out one at a time, in order.
class MiniGame7MissionManager final : public Engine::Component, public ITrigger {
public:
    static constexpr int missions_count_min = 3;
    /// Never drawn itself.
    static constexpr int missions_count_max = 7;

    static inline Engine::Event<> MissionsComplete;
    static inline Engine::Event<Mission&> MissionUpdated;
    static inline Engine::Event<Mission&> MissionComplete;

    const std::vector<Mission>& Missions() const { return missions; }
    Mission* CurrentMission() const { return currentMission; }

    /// A count of 0 draws one.
    void InstantiateMissions(int count);
    static EFigure GetRandomFigure();
    static ELeafColor GetRandomLeafColor();
    void UpdateCurrentMission();
    void SetMissionConplete(Mission& mission);
    void SetCurrentMissionConplete();

private:
    void OnCreate() override { Ready(*this); }

    std::vector<Mission> missions;
    // Points into missions. Null before the first InstantiateMissions; after the last mission it
    // stays on that completed one.
    Mission* currentMission = nullptr;
};

}
