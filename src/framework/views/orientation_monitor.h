#pragma once

#include "framework/runtime/agent_object.h"
#include "framework/runtime/safe_event.h"

namespace Zelk {

/// Reports turns between landscape and portrait. It watches only while somebody listens.
class OrientationMonitor final : public AgentObject<OrientationMonitor> {
public:
    struct Subscription {
        using Handler = Action;

        /// Refused when the screen is not allowed to turn between the two.
        void Add(Action handler) const;
        void Remove(const Action& handler) const;
    };

    static inline Subscription OnOrientationChanged;

    /// As the monitor last saw it.
    static bool IsLandscape();
    /// As the screen is now.
    static bool CheckLandscapeOrientation();

private:
    void OnBecameAgent() override { landscape = CheckLandscapeOrientation(); }
    void OnUpdate() override;

    static inline SafeEvent<> changed;
    bool landscape = false;
};

}
