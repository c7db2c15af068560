#pragma once

#include "framework/settings/zelk_settings.h"

namespace Zelk::Localization {

struct LocalTextData {
    std::string key;
    std::string text;

    bool operator==(const LocalTextData&) const = default;
};

/// One language's texts by key.
struct LocalizationText {
    /// What is shown for a text that is missing.
    static constexpr char empty[] = "####";

    std::vector<LocalTextData> data;
    /// Set by whoever loaded it; no document says.
    Language loaded_lang = Language::None;

    /// The first text of that key, or else `defVal`. Having neither is an error.
    std::string Get(const std::string& key, const std::string& defVal) const;

    /// Nothing when the content is not such a document. A CSV holds every language, and `lang_key` names the column.
    static std::optional<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                    const std::string& lang_key = "");
};

}
