/*
 * Draws a list of missions and walks it from front to back. Completing a mission marks it,
 * announces it and moves on to the first one still open, or raises MissionsComplete when none is
 * left.
 */
#include "minigames/group_a/paper_cutting/missions.h"

#include "toolkit/common/utils.h"

namespace Orbek::MiniGame7 {

std::string Mission::ToString() const {
    return fmt::format("Mission '{}', color '{}'", Engine::EnumName(_figure), Engine::EnumName(_color));
}

void MiniGame7MissionManager::InstantiateMissions(int count) {
    if (count == 0) count = Random::Range(missions_count_min, missions_count_max);
    // Cleared with the list, since it points into it; otherwise UpdateCurrentMission would read a
    // destroyed mission.
    currentMission = nullptr;
    missions.clear();
    // Reserved, so that the current mission stays where it is.
    missions.reserve(static_cast<std::size_t>(count));
    // Figure and colour are drawn independently, so the same pair can come up twice.
    for (int i = 0; i < count; ++i) {
        const EFigure figure = GetRandomFigure();
        missions.emplace_back(figure, GetRandomLeafColor());
    }
    UpdateCurrentMission();
}

EFigure MiniGame7MissionManager::GetRandomFigure() {
    return Utils::GetRandomEnum<EFigure>();
}

ELeafColor MiniGame7MissionManager::GetRandomLeafColor() {
    return Utils::GetRandomEnum<ELeafColor>();
}

void MiniGame7MissionManager::UpdateCurrentMission() {
    // While the current mission is open, calling this changes nothing and raises no event.
    if (currentMission && !currentMission->IsComplete()) return;
    const auto next = std::ranges::find_if(missions, [](const Mission& each) { return !each.IsComplete(); });
    if (next == missions.end()) {
        MissionsComplete();
        return;
    }
    currentMission = &*next;
    Engine::Log::Info("MiniGame7: {}", currentMission->ToString());
    MissionUpdated(*currentMission);
}

void MiniGame7MissionManager::SetMissionConplete(Mission& mission) {
    // Marked first, because UpdateCurrentMission refuses to move on from an open mission.
    mission.MarkAsComplete();
    MissionComplete(mission);
    UpdateCurrentMission();
}

void MiniGame7MissionManager::SetCurrentMissionConplete() {
    if (currentMission) SetMissionConplete(*currentMission);
}

}
