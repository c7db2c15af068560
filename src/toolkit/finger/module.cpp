/*
 * Registers the hand and has its template loaded and measured before the first scene.
 */
#include "toolkit/finger/module.h"

#include "toolkit/finger/finger_manager.h"

namespace Toolkit {

void RegisterFinger(Engine::Registry& registry) {
    registry.Add<Zelk_Tutorials::Finger>();
    registry.AddStartupHook(&FingerManager::Init, Engine::Startup::BeforeFirstScene);
}

}
