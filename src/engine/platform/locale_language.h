#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The English name of a locale's language: "ru_RU.UTF-8" is "Russian", "C" is "English", an unlisted one "Unknown".
std::string LanguageOfLocale(std::string_view locale);

}
