/*
 * While enabled, passes three application events on to the framework's own; quit handlers run
 * before the save, so preferences they change are written too.
 */
#include "framework/runtime/application_event_agent.h"

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"

namespace Zelk {

void ApplicationEventAgent::OnEnable() {
    Listen(Engine::Application::OnPause, [](bool paused) { OnPause.Invoke(paused); });
    Listen(Engine::Application::OnFocus, [](bool focused) { OnFocus.Invoke(focused); });
    Listen(Engine::Application::OnQuit, [] {
        OnQuit.Invoke();
        Engine::Preferences::Save();
    });
}

}
