#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Zelk {

using FieldValue = std::variant<std::monostate, std::string, int, float, std::int64_t, double, bool>;
/// The fields of an analytics event, by name, in the order they were given.
using EventFields = std::vector<std::pair<std::string, FieldValue>>;

constexpr char field_separator = ';';
constexpr char value_separator = ':';
constexpr const char* default_field_name = "message";

/// Reads "level:3;time:12.5;ok". Unsigned numbers become numbers, and a part without a name is the "message".
/// Of two fields with one name the later wins.
EventFields ConvertStringToFieldss(std::string_view message);
std::string ConvertFieldsToString(const EventFields& fields);
std::string ToText(const FieldValue& value);

}
