/*
 * Converts between an event's list of fields and its one-line text form. Reading splits the
 * message into parts at one separator and each part into name and value at the other, then picks a
 * type for the value; writing joins the fields again in their order.
 */
#include "framework/analytics/event_fields.h"

#include "framework/utils/text.h"

#include <algorithm>
#include <ranges>

namespace Zelk {

namespace {

/// Without the empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator))
        if (!piece.empty()) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Reads "12" as an int and "12.5" as a float. A sign or a letter keeps the value as text, and so
// does a failed int parse when there is no dot.
FieldValue ReadValue(std::string_view text) {
    if (text.find_first_not_of("0123456789.") == text.npos) {
        if (const auto whole = Utils::ParseNumber<int>(text)) return *whole;
        if (const auto fraction = Utils::ParseNumber<float>(text); fraction && text.find('.') != text.npos)
            return *fraction;
    }
    return std::string(text);
}

}

EventFields ConvertStringToFieldss(std::string_view message) {
    EventFields fields;
    for (const std::string_view part : Split(message, field_separator)) {
        const auto pieces = Split(part, value_separator);
        if (pieces.empty()) continue;

        // A single piece is a value without a name, and it stays text even when it is a number:
        // "5" gives the message "5".
        const bool named = pieces.size() > 1;
        const std::string name(named ? pieces[0] : default_field_name);
        // The earlier field is removed, not overwritten, so the later one takes its place at the
        // end: "a:1;b:2;a:3" gives b = 2, then a = 3.
        std::erase_if(fields, [&](const auto& field) { return field.first == name; });
        fields.emplace_back(name, named ? ReadValue(Trim(pieces[1])) : std::string(pieces[0]));
    }
    return fields;
}

std::string ConvertFieldsToString(const EventFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += field_separator;
        text += name + value_separator + ToText(value);
    }
    return text;
}

std::string ToText(const FieldValue& value) {
    const auto write = []<class T>(const T& held) -> std::string {
        if constexpr (std::same_as<T, std::monostate>)
            return "";
        else if constexpr (std::same_as<T, bool>)
            return held ? "True" : "False";
        else
            return fmt::to_string(held);
    };
    return std::visit(write, value);
}

}
