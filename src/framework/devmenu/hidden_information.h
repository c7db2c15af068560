#pragma once

#include "engine/input/press_handler.h"
#include "engine/routine/scheduler.h"
#include "engine/ui/gui.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "framework/devmenu/access_gate_window.h"
#include "framework/devmenu/hidden_menu_extension.h"

namespace Zelk {

/// Opens the developers' menu after six quick taps on its node and the access code. The menu takes the place of the
/// scene, and leaves for it again, past the scene loader and its transitions.
class HiddenInformation final : public Engine::Component,
                                public Engine::PointerClickReceiver,
                                public Engine::PressHandler {
public:
    static constexpr float seriesSeconds = 8;
    static constexpr const char* menuSceneName = "HiddenMenu";

    class AccessWindow : public Utility::AccessGateWindow {
        using AccessGateWindow::AccessGateWindow;
    };
    class HiddenWindow;
    class TestHelper;

    bool active = true;
    int clicksInRow = 0;

    /// Once the menu has been opened in this run.
    static bool isOpened() { return isOpened_; }
    /// Extra rows, one for each handler, made after the utilities'.
    static inline std::vector<Engine::Delegate<const Ref<Engine::RectTransform>&>> onCreateGUI;

    static void ShowAccessWindow();
    static void ShowWindow(const std::string& backToSceneName);
    void ClearCountClicks() { clicksInRow = 0; }

    void Describe(Engine::Fields& field) override;

private:
    void OnPointerClick(const Engine::PointerEvent&) override { Tap(); }
    void OnPressed(const Engine::Touch&) override { Tap(); }
    void Tap();

    Engine::RoutineHandle reset;
    static inline bool isOpened_ = false;
};

/// The menu: what the build and the device are, fixed buttons, and what the modules add.
class HiddenInformation::HiddenWindow : public CanvasConstructor, public std::enable_shared_from_this<HiddenWindow> {
public:
    static constexpr float rightScrollOffset = 25;
    static constexpr float singleControllLineHeight = 70;

    struct Extension {
        Utility::HiddenMenuExtension type;
        std::int32_t priority;
        Utility::HiddenMenuExtensionAttribute method;
    };

    /// Opens the menu; it is built over the next few frames.
    static std::shared_ptr<HiddenWindow> Create(std::string backToSceneName, Transform parent = CreateSimpleCanvas());

    std::string backToSceneName;
    float safeAreaTopOffset = 0;
    Transform mainContentTran;
    Transform loadProgressRect;
    Ref<Engine::ScrollView> mainScrollRect;
    std::vector<Extension> extensions;

    /// Runs each extension of the kind, in list order; answers how many ran without failing.
    int AttachExtensions(Utility::HiddenMenuExtension type, std::string& builder);
    int AttachExtensions(Utility::HiddenMenuExtension type, const Transform& parent);
    int AttachExtensions(Utility::HiddenMenuExtension type);
    /// Each block is given the height that the one before answered.
    float AttachBlocks(const Transform& content, float contentHeight);

    void FindExtensions();
    std::string BuildInfoText();
    /// Answers the column's height.
    float BuildControlRows(const Transform& content, float contentHeight);

    static void OpenRateAppURL();
    void CloseWindow();
    static void ToggleTestHelper(CanvasConstructor::ChangeToggle& toggle, bool enabled);
    static bool ComparePriority(const Extension& a, const Extension& b) { return a.priority > b.priority; }

    /// Whether the menu has been built to the end.
    bool isBuilt() const { return built; }

private:
    HiddenWindow(std::string backToSceneName, Transform parent);
    static Routine Construct(std::shared_ptr<HiddenWindow> window);
    /// Calls one extension, and logs it when it fails.
    template <class... Args>
    bool Run(const Extension& extension, Args&... args);
    void LogFailure(const Extension& extension, const std::exception& e) const;

    bool built = false;
};

/// A small overlay that lasts across scenes: frame rate, scene time, full-screen ads shown, a game-speed slider, and
/// the errors logged.
class HiddenInformation::TestHelper final : public Engine::GuiOverlay {
public:
    Engine::Rect mainBtnRect;
    Engine::Rect systemInfoRect;
    Engine::Rect errorContentRect;
    int errorsCount = 0;
    int additionalLine = 0;
    int interShownCount = 0;
    int lastFPS = 0;
    float nextUpdateTime = 0;
    bool open = true;
    bool openErrorsLog = false;
    bool drag = false;
    bool firstChange = true;
    std::string totalSystemInfo;
    std::string errorContent;
    std::string errorsList;
    Engine::Vec2 scrollPosition{0};
    Engine::Vec2 startTouch{0};

    /// As the slider does: twice the game speed, on a scale of 0 to 6.
    void OnSpeedSlider(float value);
    void OnLogMessage(Engine::LogLevel level, const std::string& message);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGui(Engine::Gui& gui) override;
    void OnFullscreenAd(bool visible);
    void Drag();
    void Refresh();
    void OpenErrors(const Engine::Gui& gui);

    bool savedPointerRoute = true;
};

}

namespace Zelk::Utility {

/// Lets the hidden menu's speed slider reach the audio core, which lies above the framework, once it is there.
class AudioCoreBridge {
public:
    static inline void (*handleTimeScale)(bool handle) = nullptr;

    static void ChangeHandleTimeScaleForAudio(bool handle);
};

}
