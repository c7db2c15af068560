/*
 * Runs one tick: systems by phase, component hooks and resumed routines in a fixed order, then
 * deferred actions and the freeing of destroyed objects. Components enter through `Enlist`, start
 * in `StartNewcomers` and get their hooks from `TellAll` until `DropDisabled` removes them. The
 * lists are shared by the whole program and may grow while a hook runs.
 */
#include "engine/scene/frame_loop.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace Engine {

namespace {

struct Lists {
    std::vector<Ref<Component>> newcomers;
    std::vector<Ref<Component>> updated;
    std::vector<Action> endOfFrame;
    std::vector<std::unique_ptr<Object>> buried;
};

/// Never destroyed, like the scenes whose remains it holds.
Lists& TheLists() {
    static auto* lists = new Lists;
    return *lists;
}

void Run(Phase phase) {
    Registry::Get().RunSystems(phase);
}

}

void FrameLoop::Step() {
    Time::Tick();
    Run(Phase::Platform);
    World::AdvanceOperations();
    StartNewcomers();
    Run(Phase::Input);

    while (Time::NextFixedStep()) {
        TellAll(&Component::OnFixedStep);
        Run(Phase::Physics);
        Scheduler::Resume(Scheduler::Moment::FixedStep);
    }

    TellAll(&Component::OnUpdate);
    Scheduler::Resume(Scheduler::Moment::Frame);
    Run(Phase::Tweens);
    StartNewcomers();
    Run(Phase::Animation);
    TellAll(&Component::OnLateUpdate);
    Scheduler::Resume(Scheduler::Moment::EndOfFrame);

    // An action can queue another, so each batch is taken out before it runs, and the loop goes on
    // until a batch adds nothing.
    while (!TheLists().endOfFrame.empty())
        for (const Action& action : std::exchange(TheLists().endOfFrame, {})) Guarded(action);
    DropDisabled();
    FreeBuried();
    Run(Phase::Layout);
    Run(Phase::FrameEnd);
}

void FrameLoop::AtEndOfFrame(Action action) {
    TheLists().endOfFrame.push_back(std::move(action));
}

void FrameLoop::Enlist(Component& component) {
    if (!component.started) TheLists().newcomers.emplace_back(component);
    // `listed` keeps a component that is switched off and on within one frame from being updated
    // twice.
    if (!std::exchange(component.listed, true)) TheLists().updated.emplace_back(component);
}

void FrameLoop::StartNewcomers() {
    while (!TheLists().newcomers.empty()) {
        for (const Ref<Component>& component : std::exchange(TheLists().newcomers, {})) {
            if (!component || !component->live || component->started || component->isDoomed()) continue;
            // Set before `OnStart`, so that switching the component off and on in there does not
            // make it a newcomer again.
            component->started = true;
            component->Tell(&Component::OnStart);
        }
    }
}

void FrameLoop::TellAll(void (Component::*hook)()) {
    StartNewcomers();
    const auto& updated = TheLists().updated;
    for (std::size_t i = 0; i < updated.size(); ++i) // By index: the list grows as components are enabled.
        if (Component* component = updated[i].get(); component && component->live && component->started)
            component->Tell(hook);
}

void FrameLoop::DropDisabled() {
    std::erase_if(TheLists().updated, [](const Ref<Component>& component) {
        // A component that is dropped also loses its mark, or a later `Enlist` would not add it
        // again.
        if (component) component->listed = component->live;
        return !component || !component->live;
    });
}

void FrameLoop::Bury(std::unique_ptr<Object> object) {
    TheLists().buried.push_back(std::move(object));
}

void FrameLoop::FreeBuried() {
    std::exchange(TheLists().buried, {});
}

}
