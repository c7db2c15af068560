#pragma once

#include "engine/platform/device.h"

#include <string>

/// The real machine behind Device. Game code asks Device.
namespace Engine::Host {

/// The locale that messages should be in, such as "ru_RU.UTF-8".
std::string Locale();
Reachability ProbeNetwork();
Hardware DescribeHardware();
void OpenUrl(const std::string& url);

}
