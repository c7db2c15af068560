#pragma once

#include "engine/prelude.h"

namespace Zelk::Utility {

/// Destroys its node some seconds after a scene event has called "OnStart".
class DestroyWithDelay final : public Engine::Component {
public:
    float seconds = 3;

    /// Content calls this "OnStart"; here that name is the engine's hook, and the count must not begin by itself.
    void BeginCountdown() { node().Destroy(seconds); }

    void Describe(Engine::Fields& field) override;
};

/// Marks a node that should no longer be in a scene: it complains, and switches the node off.
class ObsoletedObjectComponent final : public Engine::Component {
public:
    std::string comment;

    void Describe(Engine::Fields& field) override { field("comment", comment); }

private:
    void OnStart() override;
};

}
