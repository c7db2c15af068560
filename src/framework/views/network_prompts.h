#pragma once

#include "engine/platform/device.h"
#include "engine/prelude.h"

namespace Zelk {

class WarningPanel;

/// Holds up a download while the network cannot be used, and tells the player why.
class WaitAllowInternet {
public:
    using Predicate = std::function<bool()>;

    /// Whether mobile data is not good enough. It lasts for this run only.
    static inline bool isUseWiFiOnly = false;

    /// The wait ends once the first answers false, and shows no dialog while the second does.
    explicit WaitAllowInternet(Predicate IsStillWaitReachable = nullptr, Predicate isDisplayDialog = nullptr);

    /// One frame's step; false once the wait is over.
    bool MoveNext();

    /// It stays true after the player has answered the Wi-Fi question, which is therefore asked only once.
    bool dialogVisible() const { return dialogVisible_; }
    /// Empty before the first step.
    std::optional<Engine::Reachability> currentReachability() const { return currentReachability_; }

    static std::string LangTextWaitNetworcConnection();

private:
    void OpenDialog();
    void CloseDialog();

    Predicate IsStillWaitReachable;
    Predicate isDisplayDialog;
    bool dialogVisible_ = false;
    std::optional<Engine::Reachability> currentReachability_;
    Ref<WarningPanel> panel;
};

/// `co_await NetworkReachabilityHandler::WaitAllowLoading();` before a download.
struct NetworkReachabilityHandler {
    static inline bool& isUseWiFiOnly = WaitAllowInternet::isUseWiFiOnly;

    static Engine::Wait WaitAllowLoading();
    static Engine::Wait WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable,
                                         WaitAllowInternet::Predicate isDisplayDialog);
    static std::string LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }
};

namespace Utility {

/// Shows a node while the device is offline.
class NoInternetPlug final : public Engine::Component {
public:
    Ref<Node> plug;
    /// Does nothing at all in a game that downloads no content packages.
    bool forAssetBundlesOnly = false;

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnDisable() override { action.Stop(); }
    void Refresh();

    Engine::RoutineHandle action;
};

}

}
