#include "framework/store/const_settings.h"

#include "engine/platform/device.h"
#include "framework/utils/text.h"

namespace Zelk {

std::uint32_t ConstSettings::GetVersionNumber() {
    return GetVersionNumber(Engine::Device::version());
}

std::uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
    std::string digits(version_str);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return Utils::ParseNumber<std::uint32_t>(digits).value_or(1);
}

}
