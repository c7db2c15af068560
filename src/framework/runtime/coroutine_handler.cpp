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
    if (bindOnScene) {
        if (!sceneHost) sceneHost = Node::Create("CoroutineOnScene")->Add<ForThisScene>();
        return sceneHost->StartRoutine(std::move(routine));
    }
    CheckAgent();
    return agent->StartRoutine(std::move(routine));
}

RoutineHandle CoroutineHandler::Start(Wait instruction, Action callback, bool bindOnScene, bool repeating) {
    return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

RoutineHandle CoroutineHandler::Start(Routine instruction, Action callback, bool bindOnScene) {
    return Start(CallAfter(std::move(instruction), std::move(callback)), bindOnScene);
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
