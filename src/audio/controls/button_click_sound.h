#pragma once

#include "engine/prelude.h"
#include "engine/ui/pointer.h"

namespace Zelk {

/// Gives a control the game's click and a short buzz. It is heard during a pause too.
class ButtonClickSound final : public Engine::Component, public Engine::PointerClickReceiver {
public:
    static void Play();

private:
    void OnPointerClick(const Engine::PointerEvent&) override { Play(); }
};

}
