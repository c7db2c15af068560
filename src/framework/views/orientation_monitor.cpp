/*
 * Compares the screen's shape with the last one seen on each update and raises an event when it
 * turns. Adding a handler enables the agent that does this, and removing the last one disables it.
 */
#include "framework/views/orientation_monitor.h"

#include "engine/platform/screen.h"

namespace Zelk {

using Engine::Screen;

namespace {

bool ScreenMayTurn() {
    using enum Engine::Orientation;
    // Two portrait directions alone do not count; one of each kind must be allowed.
    return (Screen::Allows(LandscapeLeft) || Screen::Allows(LandscapeRight)) &&
           (Screen::Allows(Portrait) || Screen::Allows(PortraitUpsideDown));
}

}

void OrientationMonitor::Subscription::Add(Action handler) const {
    if (!ScreenMayTurn()) return;
    CheckAgent();
    agent->SetEnabled(true);
    changed.Add(std::move(handler));
}

void OrientationMonitor::Subscription::Remove(const Action& handler) const {
    changed.Remove(handler);
    if (agent && !changed) agent->SetEnabled(false);
}

bool OrientationMonitor::IsLandscape() {
    CheckAgent();
    return agent->landscape;
}

bool OrientationMonitor::CheckLandscapeOrientation() {
    return Screen::isLandscape();
}

void OrientationMonitor::OnUpdate() {
    if (landscape == CheckLandscapeOrientation() || !changed) return;
    // Flipped before the event, so a handler that calls IsLandscape gets the new shape.
    landscape = !landscape;
    changed.Invoke();
}

}
