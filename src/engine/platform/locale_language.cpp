/*
 * Finds a locale's language in a fixed table, trying the code with its territory before the
 * language alone.
 */
#include "engine/platform/locale_language.h"

#include <map>

namespace Engine {

std::string LanguageOfLocale(std::string_view locale) {
    // A territory is listed only where it changes the answer, as for Chinese; other locales fall
    // back to their bare language code.
    static const std::map<std::string_view, std::string_view> names{
        {"C", "English"},
        {"POSIX", "English"},
        {"af", "Afrikaans"},
        {"ar", "Arabic"},
        {"be", "Belarusian"},
        {"bg", "Bulgarian"},
        {"bn", "Bengali"},
        {"ca", "Catalan"},
        {"cs", "Czech"},
        {"da", "Danish"},
        {"de", "German"},
        {"el", "Greek"},
        {"en", "English"},
        {"es", "Spanish"},
        {"et", "Estonian"},
        {"eu", "Basque"},
        {"fi", "Finnish"},
        {"fil", "Filipino"},
        {"fo", "Faroese"},
        {"fr", "French"},
        {"he", "Hebrew"},
        {"hi", "Hindi"},
        {"hr", "SerboCroatian"},
        {"hu", "Hungarian"},
        {"id", "Indonesian"},
        {"is", "Icelandic"},
        {"it", "Italian"},
        {"ja", "Japanese"},
        {"kk", "Kazakh"},
        {"ko", "Korean"},
        {"ky", "Kyrgyz"},
        {"lt", "Lithuanian"},
        {"lv", "Latvian"},
        {"nb", "Norwegian"},
        {"nl", "Dutch"},
        {"nn", "Norwegian"},
        {"no", "Norwegian"},
        {"pl", "Polish"},
        {"pt", "Portuguese"},
        {"ro", "Romanian"},
        {"ru", "Russian"},
        {"si", "Sinhala"},
        {"sk", "Slovak"},
        {"sl", "Slovenian"},
        {"sq", "Albanian"},
        {"sr", "SerboCroatian"},
        {"sv", "Swedish"},
        {"th", "Thai"},
        {"tr", "Turkish"},
        {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
        {"zh", "Chinese"},
        {"zh_CN", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh_HK", "ChineseTraditional"},
        {"zh_TW", "ChineseTraditional"},
    };
    // Cuts off the encoding and the modifier: "ru_RU.UTF-8" becomes "ru_RU", and "sr_RS@latin"
    // becomes "sr_RS". With neither, the whole text is kept.
    const std::string_view withTerritory = locale.substr(0, locale.find_first_of(".@"));
    // "zh_TW" is found as it stands; "ru_RU" is not, so "ru" is tried next. Codes must match
    // whole, so "fil" is not taken for "fi". An empty locale matches neither time and ends as
    // "Unknown".
    for (const std::string_view code : {withTerritory, withTerritory.substr(0, withTerritory.find('_'))})
        if (const auto found = names.find(code); found != names.end()) return std::string(found->second);
    return "Unknown";
}

}
