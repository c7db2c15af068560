#include "framework/runtime/coroutine_handler.h"

#include "framework/runtime/catched_exception.h"

namespace Zelk {

using Engine::RoutineHandle;
using Engine::Wait;

namespace {

constexpr const char* logPrefix = "CoroutineHandler";

Routine CallAfter(Routine instruction, Action callback) {
    co_await std::move(instruction);
    Utils::Try(logPrefix, callback);
}

}

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
    std::erase_if(started, [](const auto& each) { return !each.second.isRunning(); });
    const Routine::Id id = routine.id();
    RoutineHandle handle;
    if (bindOnScene) {
        if (!sceneHost) sceneHost = Node::Create("CoroutineOnScene")->Add<ForThisScene>();
        handle = sceneHost->StartRoutine(std::move(routine));
    } else {
        CheckAgent();
        handle = agent->StartRoutine(std::move(routine));
    }
    if (id && handle.isRunning()) started.emplace_back(id, handle);
    return handle;
}

void CoroutineHandler::Stop(Routine::Id routine) {
    if (!routine) return;
    // A name may come back for a later routine once its own has ended, so only running ones count.
    for (const auto& [id, handle] : std::exchange(started, {}))
        if (id == routine && handle.isRunning())
            handle.Stop();
        else if (handle.isRunning())
            started.emplace_back(id, handle);
}

RoutineHandle CoroutineHandler::Start(Wait instruction, Action callback, bool bindOnScene, bool repeating) {
    return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

RoutineHandle CoroutineHandler::Start(Routine instruction, Action callback, bool bindOnScene) {
    return Start(CallAfter(std::move(instruction), std::move(callback)), bindOnScene);
}

RoutineHandle CoroutineHandler::Start(RoutineMaker instruction, Action callback, bool bindOnScene, bool repeating) {
    return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

Routine CoroutineHandler::InstructionCallback(RoutineMaker instruction, Action callback, bool repeating) {
    do {
        Routine made;
        try {
            if (instruction) made = instruction();
        } catch (...) {
            // As with a routine that cannot start over: what is awaited then is nothing, for a frame.
        }
        co_await std::move(made);
        Utils::Try(logPrefix, callback);
    } while (repeating && callback);
}

Routine CoroutineHandler::InstructionCallback(Wait instruction, Action callback, bool repeating) {
    do {
        // A condition that already holds takes no time, and repeating it would never leave the frame.
        if (instruction.kind == Wait::Kind::Condition) co_await NextFrame();
        co_await instruction;
        Utils::Try(logPrefix, callback);
    } while (repeating && callback);
}

void CoroutineHandler::StopAllOnScene() {
    if (sceneHost) sceneHost->StopAllRoutines();
}

}
