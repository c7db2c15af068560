#pragma once

#include "framework/scenes/scene_offer.h"

namespace Zelk::SceneManagement {

/// Keeps the display awake everywhere: a child may watch for a long while without touching it.
class SleeplessSceneOffer final : public SleeplessSceneBaseOffer {
public:
    SceneNames ScenesList() const override { return slepless_scenes; }
    bool IsNeverSleepScreen() const override { return true; }

private:
    SceneNames slepless_scenes;
};

}
