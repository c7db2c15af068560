#pragma once

#include "engine/platform/device.h"

/// The first force-feedback device that can rumble, where there is one. Game code asks Device.
namespace Engine::Haptics {

void Play(const Device::VibrationPattern& pattern);

/// Starts the pulses whose turn has come. Called once a frame.
void Update();

}
