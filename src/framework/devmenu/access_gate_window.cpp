/*
 * Builds a small window with a masked input, an enter button and a cancel button, and calls back
 * once the typed text equals the expected one. Both the input's end of editing and the enter
 * button lead to the same check. Cancelling loads the scene named for it, or just removes the
 * window when there is none.
 */
#include "framework/devmenu/access_gate_window.h"

#include "engine/scene/world.h"
#include "engine/ui/linear_layout.h"

namespace Zelk::Utility {

using namespace Engine;

AccessGateWindow::AccessGateWindow(std::string password, Success OnSuccess, std::string sceneOnCancel,
                                   bool destroyWindowOnSuccses)
    : CanvasConstructor("AccessGate", CreateSimpleCanvas()), OnSuccess(std::move(OnSuccess)),
      targetValue(std::move(password)), destroyWindowOnSuccses(destroyWindowOnSuccses),
      returnToSceneOnCancel(std::move(sceneOnCancel)) {}

std::shared_ptr<AccessGateWindow> AccessGateWindow::Create(std::string password, Success OnSuccess,
                                                           std::string sceneOnCancel, bool destroyWindowOnSuccses) {
    std::shared_ptr<AccessGateWindow> window(new AccessGateWindow(std::move(password), std::move(OnSuccess),
                                                                  std::move(sceneOnCancel), destroyWindowOnSuccses));
    // Building waits until a shared pointer owns the window, because shared_from_this throws when
    // called from the constructor.
    window->Build();
    return window;
}

void AccessGateWindow::Build() {
    // The anchors span 60% of the parent's width and 40% of its height; the zero size delta makes
    // the window fit them exactly.
    baseTran->SetAnchors({0.2f, 0.25f}, {0.8f, 0.65f});
    baseTran->SetSizeDelta(Vec2(0));
    baseObject->Add<VerticalLayout>()->spacing = 10;

    // The controls hold the window, and go with its canvas.
    const auto self = shared_from_this();
    passwordInput = AddInputField(baseTran);
    passwordInput->masked = true;
    passwordInput->onEndEdit.Add(baseObject, [self](const std::string& text) { self->CheckValidPassword(text); });
    AddButton(baseTran, "Enter", Action(baseObject, [self] { self->CheckValidPassword(); }));
    AddButton(baseTran, "Cancel", Action(baseObject, [self] { self->CancelGate(); }));
}

void AccessGateWindow::CheckValidPassword(const std::string& content) {
    if (!OnSuccess || content != targetValue) return;
    if (destroyWindowOnSuccses) DestroyWindow();
    OnSuccess(returnToSceneOnCancel);
}

void AccessGateWindow::CancelGate() {
    if (returnToSceneOnCancel.empty())
        DestroyWindow();
    else
        World::Load(returnToSceneOnCancel);
}

void AccessGateWindow::DestroyWindow() {
    // The whole canvas above the window is destroyed, so a call without a base object has nothing
    // left to do.
    if (!baseObject) return;
    if (const Ref<Node> canvas = baseObject->parent()) canvas->Destroy();
}

}
