#pragma once

#include "framework/views/canvas_constructor.h"

namespace Zelk::Utility {

/// Asks for a code, and goes on only with the right one. A wrong one is not answered at all.
class AccessGateWindow : public CanvasConstructor, public std::enable_shared_from_this<AccessGateWindow> {
public:
    using Success = std::function<void(const std::string&)>;

    /// Builds the window at once. The window lasts until it is destroyed, whoever holds it.
    static std::shared_ptr<AccessGateWindow> Create(std::string password, Success OnSuccess, std::string sceneOnCancel,
                                                    bool destroyWindowOnSuccses);

    Success OnSuccess;
    Ref<Engine::InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses = true;
    std::string returnToSceneOnCancel;

    void CheckValidPassword() { CheckValidPassword(passwordInput ? passwordInput->text() : ""); }
    void CheckValidPassword(const std::string& content);
    void CancelGate();
    void LoadFirstScene() { CancelGate(); }
    void DestroyWindow();

protected:
    AccessGateWindow(std::string password, Success OnSuccess, std::string sceneOnCancel, bool destroyWindowOnSuccses);
    void Build();
};

}
