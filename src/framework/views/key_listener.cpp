/*
 * Polls one shared set of keys and passes each press to the shared handlers. The agent is switched
 * off when the last handler or the last key goes, and on again when one returns.
 */
#include "framework/views/key_listener.h"

#include "framework/scenes/scene_loader_base.h"

namespace Zelk {

void KeyListener::Subscription::Add(Handler handler) const {
    CheckAgent();
    on_key_pressed.Add(std::move(handler));
    agent->SetEnabled(true);
}

void KeyListener::Subscription::Remove(const Handler& handler) const {
    on_key_pressed.Remove(handler);
    if (agent && !on_key_pressed) agent->SetEnabled(false);
}

void KeyListener::AddKey(Engine::Key key, Subscription::Handler on_pressed) {
    // Only an empty set had switched the agent off in RemoveKey, so the first key back must wake
    // it for handlers that stayed.
    if (keys_to_check.empty() && agent && on_key_pressed) agent->SetEnabled(true);
    if (std::ranges::find(keys_to_check, key) == keys_to_check.end()) keys_to_check.push_back(key);
    if (on_pressed) OnKeyPressed.Add(std::move(on_pressed));
}

void KeyListener::RemoveKey(Engine::Key key) {
    std::erase(keys_to_check, key);
    if (agent && keys_to_check.empty()) agent->SetEnabled(false);
}

void KeyListener::OnUpdate() {
    // Presses during loading are dropped, not kept for later.
    if (SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
    std::vector<Engine::Key> pressed; // Gathered first, since a handler may change the set.
    std::ranges::copy_if(keys_to_check, std::back_inserter(pressed), &Engine::Input::KeyWentDown);
    for (const Engine::Key key : pressed) on_key_pressed.Invoke(key);
}

}
