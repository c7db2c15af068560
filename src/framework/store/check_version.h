#pragma once

#include "engine/prelude.h"
#include "framework/views/pointer_click.h"

namespace Zelk {

/// Once a day, on Android, compares the version in the store with this one, and asks for an update while the store's
/// is newer: dismissibly for 14 days from when it was first seen, and then so that cancelling quits.
class CheckVersionModule {
public:
    static constexpr const char* lastCheckPref = "dateVersLastCheck";
    static constexpr const char* firstRequirePref = "dateFirstRequereUpdate";
    static constexpr const char* requiredVersionPref = "requereVersionUpdateStr";
    static constexpr int compulsoryAfterDays = 14;

    /// Raised with the store's version after each comparison.
    static inline Engine::Event<const std::string&> OnVersionChecked;

    /// The start-up hook.
    static void StaticAwake();
    static void CheckVersion();
    static bool IsAvailableUpdateApp();

    /// Answers whether the page was understood.
    static bool ParsePage(std::string_view page);
    static void CompareVersion(const std::string& loadedVersion);
    static void ShowCheckResult();

private:
    static Routine Download();
    static void ForgetUpdate();
};

/// Shows itself, on Android, while the store has a newer version, and opens the store when tapped.
class UpdateAppButton final : public PointerClickBase {
public:
    void Click(const Engine::PointerEvent&) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnVersionChecked(const std::string& version);
};

}
