/*
 * Converts between JSON text and Data, and gives checked access to the values. Parsing hands each
 * value the file and line of the one around it unless an object carries its own, and Fail puts
 * that place before every message. The typed readers go through Expect, which throws on the wrong
 * kind. Null stands in for an empty list or map, so optional parts can be read without asking
 * first.
 */
#include "engine/core/data.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

using Json = nlohmann::ordered_json;

struct JsonBridge {
    /// Far beyond any real file; a hostile one must not overflow the stack.
    static constexpr int deepest = 200;

    static Data Read(const Json& json, std::shared_ptr<const std::string> file, int line, int depth) {
        Data data;
        data.file = std::move(file);
        data.line = line;
        // Comes after the place is set, so that the error can name it.
        if (depth > deepest) data.Fail("nested too deeply");

        if (json.is_object()) {
            // "$file" and "$line" are read ahead of the members, which inherit them, and are left
            // out of the map.
            if (const auto at = json.find("$file"); at != json.end() && at->is_string())
                data.file = std::make_shared<const std::string>(at->get<std::string>());
            if (const auto at = json.find("$line"); at != json.end() && at->is_number()) data.line = at->get<int>();
            Data::Map& members = data.EditMembers();
            for (const auto& [key, member] : json.items())
                if (key != "$file" && key != "$line")
                    members.emplace_back(key, Read(member, data.file, data.line, depth + 1));
        } else if (json.is_array()) {
            Data::List& items = data.EditItems();
            for (const Json& item : json) items.push_back(Read(item, data.file, line, depth + 1));
        } else if (json.is_boolean()) {
            data.value = json.get<bool>();
        } else if (json.is_number_integer()) {
            data.value = json.get<std::int64_t>();
        } else if (json.is_number()) {
            data.value = json.get<double>();
        } else if (json.is_string()) {
            data.value = json.get<std::string>();
        }
        return data;
    }

    static Json Write(const Data& data) {
        if (data.isBool()) return data.AsBool();
        // Before isNumber, which holds for whole numbers too; AsDouble would turn 3 into 3.0.
        if (data.isInteger()) return data.AsInt64();
        if (data.isNumber()) return data.AsDouble();
        if (data.isText()) return data.AsText();
        // Starting from the right kind keeps an empty list as [] and an empty map as {}, not null.
        Json json = data.isList() ? Json::array() : data.isMap() ? Json::object() : Json();
        if (data.isList())
            for (const Data& item : data.items()) json.push_back(Write(item));
        if (data.isMap())
            for (const auto& [key, member] : data.members()) json[key] = Write(member);
        return json;
    }
};

// Widening 0.1f directly gives 0.10000000149. Going through its shortest text, "0.1", gives the
// double that prints as 0.1.
Data::Data(float number) {
    const std::string shortest = fmt::to_string(number);
    double widened = number;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    value = widened;
}

Data Data::Parse(std::string_view json, const std::string& file) {
    try {
        return JsonBridge::Read(Json::parse(json), std::make_shared<const std::string>(file), 0, 0);
    } catch (const Json::exception& error) {
        throw DataError(file + ": " + error.what());
    }
}

std::string Data::ToJson(int indent) const {
    // Bytes that are not valid UTF-8 are replaced instead of throwing, which matters since Expect
    // builds its messages with this.
    return JsonBridge::Write(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

template <class Kind>
const Kind& Data::Expect(const char* kind) const {
    // The value found is cut to 60 characters in the message.
    if (!std::holds_alternative<Kind>(value)) Fail(fmt::format("expected {}, found {:.60}", kind, ToJson()));
    return std::get<Kind>(value);
}

bool Data::AsBool() const {
    return Expect<bool>("true or false");
}

int Data::AsInt() const {
    // A value such as 3000000000 fails here instead of being cut down to an int.
    if (!std::in_range<int>(AsInt64())) Fail(ToJson() + " is out of range");
    return static_cast<int>(AsInt64());
}

std::int64_t Data::AsInt64() const {
    return Expect<std::int64_t>("a whole number");
}

double Data::AsDouble() const {
    // A whole number passes as a double, but AsInt refuses 2.0.
    return isInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

const std::string& Data::AsText() const {
    return Expect<std::string>("a text");
}

const Data::List& Data::items() const {
    // Static, because a reference to it is returned.
    static const List none;
    return isNull() ? none : Expect<List>("a list");
}

const Data::Map& Data::members() const {
    static const Map none;
    return isNull() ? none : Expect<Map>("a mapping");
}

Data::List& Data::EditItems() {
    if (isNull()) value = List();
    // The value is no longer null here, so the cast cannot reach the shared empty list. Any other
    // kind throws.
    return const_cast<List&>(items());
}

Data::Map& Data::EditMembers() {
    if (isNull()) value = Map();
    return const_cast<Map&>(members());
}

const Data* Data::Find(std::string_view key) const {
    for (const auto& [name, member] : members())
        if (name == key) return &member;
    return nullptr;
}

Data* Data::Find(std::string_view key) {
    return const_cast<Data*>(std::as_const(*this).Find(key));
}

const Data& Data::operator[](std::string_view key) const {
    // A missing member and a null one look alike here; Find tells them apart. The shared null has
    // no place, so a failure on it names just "data".
    static const Data none;
    const Data* member = Find(key);
    return member ? *member : none;
}

const Data& Data::Require(std::string_view key) const {
    const Data* member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

Data& Data::Set(std::string_view key, Data member) {
    // Replacing in place keeps the member's position in the order. The reference returned lasts
    // until members are added or erased.
    if (Data* existing = Find(key)) return *existing = std::move(member);
    return EditMembers().emplace_back(key, std::move(member)).second;
}

void Data::Erase(std::string_view key) {
    // On null this leaves an empty map, even if there was nothing to erase.
    std::erase_if(EditMembers(), [key](const auto& member) { return member.first == key; });
}

Data Data::WithText(std::string text) const {
    Data data(std::move(text));
    data.file = file;
    data.line = line;
    return data;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // The member itself fails, so the message gives the place of the unknown key's value and not
    // that of the map.
    for (const auto& [name, member] : members())
        if (std::ranges::find(keys, name) == keys.end())
            member.Fail(fmt::format("unknown key \"{}\" (there are: {})", name, fmt::join(keys, ", ")));
}

std::string Data::place() const {
    return line > 0 ? fmt::format("{}:{}", fileName(), line) : fileName();
}

void Data::Fail(const std::string& problem) const {
    throw DataError(place() + ": " + problem);
}

}
