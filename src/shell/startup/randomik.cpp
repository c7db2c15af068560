/*
 * In a frame where R goes down, draws four floats between 0 and 100 and logs them.
 */
#include "shell/startup/randomik.h"

#include "engine/input/input.h"

void Randomik::OnUpdate() {
    if (!Engine::Input::KeyWentDown(Engine::Key::R)) return;
    std::array<float, 4> n;
    for (float& each : n) each = Random::Range(0.f, 100.f);
    Log::Info("n1:{} n2:{} n3:{} n4:{}", n[0], n[1], n[2], n[3]);
}
