/*
 * Walks a parsed YAML tree and builds the matching JSON, working out the type of unquoted scalars
 * and expanding aliases and "<<" merges on the way. Convert hands scalars and mappings to their
 * own functions, and ConvertMapping calls back into it one level deeper. Faults travel as YAML
 * exceptions that carry a mark, which YamlToJson turns into a message with file and line.
 */
#include "bake/yaml_to_json.h"

#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <set>
#include <yaml-cpp/yaml.h>

namespace Bake {
namespace {

using Json = nlohmann::ordered_json;

/// Only an anchor that contains its own alias nests this deep.
constexpr int maxDepth = 200;

// from_chars stops at the first character it can't use, so it reads "12px" as 12; the check of the
// end refuses that.
template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

bool IsDigit(std::string_view text, size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

Json ConvertScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags a plain scalar "?" and a quoted one "!", so "12" in quotes stays text.
    const bool plain = node.Tag() == "?";
    if (!plain) return text;
    if (text == "true" || text == "false") return text == "true";

    std::string_view number = text;
    // from_chars takes a minus but no plus.
    if (number.starts_with('+')) number.remove_prefix(1);
    const std::string_view digits = number.substr(number.starts_with('-') ? 1 : 0);
    // "nan", "infinity" and "007" are names, though they would parse as numbers.
    const bool numeric = IsDigit(digits, 0) || (digits.starts_with('.') && IsDigit(digits, 1));
    if (!numeric || (digits.starts_with('0') && IsDigit(digits, 1))) return text;
    // Whole numbers are tried first to stay exact; "1e3", "2.5" or a number too big for int64_t
    // falls through to double.
    if (int64_t whole; ParseWhole(number, whole)) return whole;
    if (double real; ParseWhole(number, real)) return real;
    return text;
}

Json Convert(const YAML::Node& node, int depth);

/// Adds what `<<` names, leaving alone the keys that the mapping writes itself or has merged already.
void Merge(Json& object, const YAML::Node& source, const std::set<std::string>& ownKeys, int depth) {
    if (source.IsSequence() && depth <= maxDepth) {
        for (const YAML::Node& each : source) Merge(object, each, ownKeys, depth + 1);
        return;
    }
    if (!source.IsMap()) throw YAML::Exception(source.Mark(), "'<<' needs a mapping or a list of mappings");
    // The converted mapping brings its own "$line", but the object already has one and keeps it.
    // In a list, the first mapping that has a key wins.
    const Json merged = Convert(source, depth + 1);
    for (const auto& [key, value] : merged.items())
        if (!ownKeys.contains(key) && !object.contains(key)) object[key] = value;
}

Json ConvertMapping(const YAML::Node& node, int depth) {
    // All keys are gathered before any value is converted, so that an own key wins even when it
    // stands below "<<".
    std::set<std::string> ownKeys;
    for (const auto& entry : node) {
        if (!entry.first.IsScalar()) throw YAML::Exception(entry.first.Mark(), "a key must be a plain text");
        if (!ownKeys.insert(entry.first.Scalar()).second)
            throw YAML::Exception(entry.first.Mark(), fmt::format("duplicate key '{}'", entry.first.Scalar()));
    }
    Json object = {{"$line", node.Mark().line + 1}};
    for (const auto& entry : node) {
        if (entry.first.Scalar() == "<<")
            Merge(object, entry.second, ownKeys, depth);
        else
            object[entry.first.Scalar()] = Convert(entry.second, depth + 1);
    }
    return object;
}

Json Convert(const YAML::Node& node, int depth) {
    if (depth > maxDepth) throw YAML::Exception(node.Mark(), "an anchor contains itself");
    if (node.IsScalar()) return ConvertScalar(node);
    if (node.IsMap()) return ConvertMapping(node, depth);
    if (!node.IsSequence()) return nullptr;
    Json array = Json::array();
    for (const YAML::Node& item : node) array.push_back(Convert(item, depth + 1));
    return array;
}

}

std::string YamlToJson(const std::string& yaml, const std::string& fileName) {
    try {
        Json root = Convert(YAML::Load(yaml), 0);
        // An empty document parses to null, and becomes an object here so that it can carry
        // "$file"; a root list gets none.
        if (root.is_null()) root = {{"$line", 1}};
        if (root.is_object()) root["$file"] = fileName;
        // dump throws on bytes that are not UTF-8, so it must stay inside the try.
        return root.dump();
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    } catch (const Json::exception&) {
        throw std::runtime_error(fmt::format("{}:1: the text is not UTF-8", fileName));
    }
}

}
