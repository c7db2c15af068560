/*
 * Counts taps in a timed series and, once there are enough, swaps the active scene for an empty
 * one that shows the access window, or in the editor the menu itself.
 */
#include "framework/devmenu/hidden_information.h"

#include "engine/graphics/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_listener.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/settings/zelk_settings.h"

namespace Zelk {

using namespace Engine;

void HiddenInformation::Describe(Fields& field) {
    field("active", active);
}

void HiddenInformation::Tap() {
    if (!active) return;
    // Only the first tap starts the timer, so all taps of a series must fall within its 8 seconds.
    if (clicksInRow == 0)
        reset = CoroutineHandler::Start(RealSeconds(seriesSeconds), Action(this, &HiddenInformation::ClearCountClicks));
    ++clicksInRow;
    // The sixth tap passes this on a device, the fourth in the editor.
    if (clicksInRow > (Device::isEditor() ? 3 : 5)) {
        // A timer left running would clear the count of the next series too early.
        reset.Stop();
        clicksInRow = 0;
        ShowAccessWindow();
    }
}

void HiddenInformation::ShowAccessWindow() {
    // The name is copied now, since the active scene changes below and the menu needs it to
    // return.
    const std::string remembered = World::activeScene().name();
    const Ref<Scene> menu = World::CreateScene(menuSceneName);
    World::SetActiveScene(*menu);
    World::UnloadAsync(remembered);

    const Ref<Node> camera = Node::Create("Camera");
    camera->Add<AudioListener>();
    camera->Add<Camera>()->background = Color::FromBytes(140, 57, 57, 255);
    camera->SetPosition({0, 0, -10});

    if (Device::isEditor())
        ShowWindow(remembered);
    else
        AccessWindow::Create(ZelkSettings::settings().hidden_menu_access_code, &ShowWindow, remembered, true);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    HiddenWindow::Create(backToSceneName);
}

}

namespace Zelk::Utility {

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
    try {
        if (handleTimeScale) handleTimeScale(handle);
    } catch (...) {
        // The overlay works without it.
    }
}

}
