/*
 * Counts components down to readiness and announces when the last has reported, for a whole scene
 * and for one list of prefabs. Each class subscribes while it counts up, and its handler
 * unsubscribes before it counts down, so a later report from the same trigger does not upset the
 * count.
 */
#include "toolkit/common/ready_gate.h"

namespace Orbek {

void GameHandler::Init() {
    for (std::size_t index = 0; index < _triggers.size(); ++index) {
        if (const Ref<ITrigger> trigger = _triggers[index].As<ITrigger>()) {
            trigger->Ready.Add(this, &GameHandler::OnReady);
            ++_toLoadCount;
        } else {
            Log::Warning("The component with index '{}' did not inherit the ITrigger. GameHandler doesn't handle it.",
                         index);
        }
    }
}

void GameHandler::OnReady(ITrigger& trigger) {
    trigger.Ready.Remove(this, &GameHandler::OnReady);
    // With three triggers the count runs 3, 2, 1, 0, and the last report raises `GameReady`. A
    // list without a trigger never gets here, so nothing is raised.
    if (--_toLoadCount == 0) GameReady();
}

void GameHandler::Describe(Engine::Fields& field) {
    field("_triggers", _triggers);
}

void PrefabsGroup::OnCreate() {
    if (!_checkLoading) return;
    _itemsToLoad = 0;
    for (const Ref<Node>& prefab : _prefabs) {
        if (const Ref<ITrigger> trigger = prefab->GetInChildren<ITrigger>()) {
            trigger->Ready.Add(this, &PrefabsGroup::OnReady);
            ++_itemsToLoad;
        }
    }
}

void PrefabsGroup::OnReady(ITrigger& trigger) {
    trigger.Ready.Remove(this, &PrefabsGroup::OnReady);
    if (--_itemsToLoad != 0) return;
    Log::Info("Prefabs loaded {}", node().name);
    PrefabsLoaded();
}

void PrefabsGroup::Describe(Engine::Fields& field) {
    field("_checkLoading", _checkLoading);
    field("_prefabs", _prefabs);
}

}
