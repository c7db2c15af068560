/*
 * Turns a downloaded or bundled document into a flat list of keys and texts, and looks texts up in
 * it. `TryParse` hands the content to the parser for its format, and a parser answers with a whole
 * table or with nothing. The table's language is left for the caller to set.
 */
#include "framework/localization/localization_text.h"

#include "framework/localization/csv_reader.h"
#include "framework/localization/localization_storage.h"

#include <pugixml.hpp>

namespace Zelk::Localization {

namespace {

using Engine::Data;

std::string TextOrEmpty(const Data& value) {
    // A null key or text becomes an empty string, and its entry is kept.
    return value.isNull() ? "" : value.AsText();
}

std::optional<LocalizationText> ParseJson(std::string_view content) {
    try {
        const Data document = Data::Parse(content);
        if (!document.isMap()) return std::nullopt;
        LocalizationText table;
        for (const Data& entry : document["data"].items())
            table.data.push_back({TextOrEmpty(entry["key"]), TextOrEmpty(entry["text"])});
        return table;
    } catch (const Engine::DataError&) {
        // Only the parser's own errors mean \"not such a document\"; other exceptions pass through
        // to the caller.
        return std::nullopt;
    }
}

std::optional<LocalizationText> ParseXml(std::string_view content) {
    pugi::xml_document document;
    if (!document.load_buffer(content.data(), content.size())) return std::nullopt;
    const pugi::xml_node root = document.child("LocalizationText");
    if (!root) return std::nullopt;

    LocalizationText table;
    // pugixml gives null nodes and empty values for what is absent. A root without `data`
    // therefore yields an empty table rather than a failure, and a missing attribute an empty
    // string.
    for (const pugi::xml_node& entry : root.child("data").children("String"))
        table.data.push_back({entry.attribute("key").value(), entry.attribute("text").value()});
    return table;
}

std::optional<LocalizationText> ParseCsv(std::string_view content, const std::string& lang_key) {
    const auto rows = CSVReader::Read(content);
    if (rows.empty()) return std::nullopt;

    LocalizationText table;
    for (const CSVReader::Row& row : rows) {
        const auto key = row.find("Keys");
        const auto text = row.find(lang_key);
        // One row without the key or the language column rejects the document, so a table is never
        // half filled.
        if (key == row.end() || text == row.end()) return std::nullopt;
        // Only CSV texts are trimmed: \" Play \" is stored as \"Play\", while JSON and XML keep
        // their spaces.
        table.data.push_back(
            {std::string(Engine::Trim(key->second.text)), std::string(Engine::Trim(text->second.text))});
    }
    return table;
}

}

std::string LocalizationText::Get(const std::string& key, const std::string& defVal) const {
    // A linear search in document order. A key whose text is empty counts as found, so the empty
    // text is returned and not `defVal`.
    if (const auto found = std::ranges::find(data, key, &LocalTextData::key); found != data.end()) return found->text;
    if (!defVal.empty()) return defVal;
    Log::Error("{}Text with key '{}'  does not exist .", LocalizationStorage::logTag, key);
    return empty;
}

std::optional<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                           const std::string& lang_key) {
    switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot: return ParseJson(content);
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot: return ParseXml(content);
    // This is the CSV format, and the one case that uses `lang_key`.
    case TextFormat::Obsolete: return ParseCsv(content, lang_key);
    default: return std::nullopt;
    }
}

}
