#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Content or a stored file is not as it should be. The message names the file and the place.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that remembers where it was written. Reading it as the wrong kind throws a `DataError`.
class Data {
public:
    using List = std::vector<Data>;
    /// Members keep the order in which they were written.
    using Map = std::vector<std::pair<std::string, Data>>;

    Data() = default;
    Data(std::same_as<bool> auto flag) : value(flag) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Data(Integer integer) : value(static_cast<std::int64_t>(integer)) {}
    Data(double number) : value(number) {}
    /// Keeps the float's shortest decimal form, so that 0.1f is written as 0.1.
    Data(float number);
    Data(std::string text) : value(std::move(text)) {}
    Data(const char* text) : value(std::string(text)) {}
    Data(List items) : value(std::move(items)) {}
    Data(Map members) : value(std::move(members)) {}

    /// Parses JSON; `file` names it in errors. Baked content brings its source's own file and lines along.
    static Data Parse(std::string_view json, const std::string& file = "JSON");
    /// Compact unless an indent is given.
    std::string ToJson(int indent = -1) const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value); }
    bool isBool() const { return std::holds_alternative<bool>(value); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(value); }
    bool isText() const { return std::holds_alternative<std::string>(value); }
    bool isList() const { return std::holds_alternative<List>(value); }
    bool isMap() const { return std::holds_alternative<Map>(value); }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsText() const;

    /// Null counts as an empty list and as an empty map.
    const List& items() const;
    const Map& members() const;
    List& EditItems();
    Map& EditMembers();

    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);
    /// The member, or null when there is none.
    const Data& operator[](std::string_view key) const;
    /// The member, which must be there.
    const Data& Require(std::string_view key) const;
    Data& Set(std::string_view key, Data member);
    void Erase(std::string_view key);

    /// A text that counts as written in this value's place.
    Data WithText(std::string text) const;

    /// Fails on any other member, so that a misspelt key does not pass unseen.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    std::string fileName() const { return file ? *file : "data"; }
    /// "file:line", as near as is known.
    std::string place() const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    friend struct JsonBridge;

    template <class Kind>
    const Kind& Expect(const char* kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> value;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}
