#pragma once

#include "framework/module.h"
#include "framework/settings/zelk_settings.h"
#include "support/engine_test.h"

namespace Testing {

/// A test with the framework registered and the shipped settings. No start-up hook runs before `World::Start`.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() { Zelk::Register(registry()); }

    /// The settings in force, to be changed before the code under test reads them.
    static Zelk::ZelkSettingsData& settings() {
        return const_cast<Zelk::ZelkSettingsData&>(Zelk::ZelkSettings::settings());
    }
};

}
