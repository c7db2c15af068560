/*
 * Keeps the preferences in one map in memory and mirrors them in a JSON file. The getters, the
 * setters, HasKey and DeleteKey go through Stored, which loads the file on first use; Load feeds
 * the text to Reader and, if it is damaged, has SetAside write back what could be read. Changes
 * touch only the map and raise a flag, and they reach the disk when Save finds that flag up.
 * Reload drops both, so that the next use reads the file again.
 */
#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <variant>

namespace Engine {

namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

// Empty until the first use and after Reload. An empty map is something else: it counts as loaded,
// and the file is not read.
std::optional<Values> loaded;
bool changed = false;

/// Reads the members of the top object one by one, so that a damaged file still gives those before the damage.
/// A member counts only once the next one or the end follows it: a cut could have shortened its number.
class Reader final : public nlohmann::json_sax<Json> {
public:
    Values values;
    bool whole = false;
    std::string fault;

    // A null leaves the pending key without a value, so Commit drops that key and the parse goes
    // on.
    bool null() override { return Take(std::nullopt); }
    bool boolean(bool) override { return Take(std::nullopt); }
    bool number_integer(number_integer_t number) override { return Take(static_cast<int>(number)); }
    bool number_unsigned(number_unsigned_t number) override { return Take(static_cast<int>(number)); }
    bool number_float(number_float_t number, const string_t&) override { return Take(static_cast<float>(number)); }
    bool string(string_t& text) override { return Take(text); }
    bool binary(binary_t&) override { return Take(std::nullopt); }

    bool start_object(std::size_t) override {
        ++depth;
        return true;
    }
    bool key(string_t& key) override {
        if (depth == 1) {
            Commit();
            pending.emplace(key, std::nullopt);
        }
        return true;
    }
    bool end_object() override {
        if (--depth == 0) {
            Commit();
            whole = true;
        }
        return true;
    }
    // Inside the top object an array is one more level, so Take passes over its elements; at the
    // top it ends the parse.
    bool start_array(std::size_t) override { return depth++ > 0 || Fail("it holds no keys"); }
    bool end_array() override {
        --depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        return Fail(error.what());
    }

private:
    // A value of any other kind costs only its own key, not the child's whole progress.
    bool Take(std::optional<Value> value) {
        if (depth == 0) return Fail("it holds no keys");
        if (depth == 1 && pending) pending->second = std::move(value);
        return true;
    }
    // Runs at the next key of the top object and at its end, but not on a parse error: {"a": 1,
    // "b": 23 cut short there keeps a, which the arrival of b commits, and loses b.
    void Commit() {
        if (pending && pending->second) values[pending->first] = *pending->second;
        pending.reset();
    }
    bool Fail(std::string why) {
        fault = std::move(why);
        return false;
    }

    int depth = 0;
    std::optional<std::pair<std::string, std::optional<Value>>> pending;
};

std::string Format(const Values& values) {
    Json document = Json::object();
    // A whole float is written as 2.0, not 2, so that it comes back through number_float and keeps
    // its type.
    for (const auto& [key, value] : values) document[key] = std::visit([](const auto& v) { return Json(v); }, value);
    // Text that is not valid UTF-8 would make dump throw; with this handler the bad bytes are
    // replaced.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

/// Keeps a copy of the damaged file beside it, and puts what could be read in its place.
void SetAside(const Files::Path& file, const std::string& text, const Values& kept, std::string_view reason) {
    const Files::Path aside = file.string() + ".damaged";
    try {
        // With nothing to put in its place the file is only moved, and until a Save writes a new
        // one Load finds none and starts empty.
        if (kept.empty()) {
            Files::Move(file, aside);
        } else {
            // The copy goes first: if it cannot be written, the throw comes before the original is
            // overwritten.
            Files::Write(aside, text);
            Files::Write(file, Format(kept));
        }
        Log::Warning("{} is damaged and was set aside as {}, {} of its values kept: {}", file.string(), aside.string(),
                     kept.size(), reason);
    } catch (const FileError& error) {
        Log::Warning("{} is damaged: {}. {}", file.string(), reason, error.what());
    }
}

Values Load(const Files::Path& file) {
    if (!Files::Exists(file)) return {};
    std::string text;
    try {
        text = Files::Read(file);
    } catch (const FileError& error) {
        SetAside(file, {}, {}, error.what());
        return {};
    }
    Reader reader;
    const bool read = Json::sax_parse(text, &reader);
    // Text after the closing brace makes sax_parse return false though whole is true: such a file
    // is set aside too, with its values kept.
    if (read && reader.whole && reader.fault.empty()) return std::move(reader.values);
    const std::string fault = !reader.fault.empty() ? reader.fault : read ? "it ends early" : "it goes on past its end";
    SetAside(file, text, reader.values, fault);
    return std::move(reader.values);
}

Values& Stored() {
    if (!loaded) loaded = Load(Preferences::file());
    return *loaded;
}

// Types are not converted: after SetInt of 3, GetFloat finds an int under the key, get_if gives
// null and the fallback is returned.
template <class T>
T Get(const std::string& key, T fallback) {
    const auto found = Stored().find(key);
    const T* value = found == Stored().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, Value value) {
    // A new key starts as int 0, the variant's first alternative, so SetInt of 0 on an absent key
    // compares equal and only the added flag marks the change. The comparison covers the type as
    // well, and has to come before the value is moved away.
    const auto [entry, added] = Stored().try_emplace(key);
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, std::string fallback) {
    return Get(key, std::move(fallback));
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void Preferences::SetString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

bool Preferences::HasKey(const std::string& key) {
    return Stored().contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    changed |= Stored().erase(key) > 0;
}

// Does not load the file first, and counts as a change even when there was nothing to delete.
void Preferences::DeleteAll() {
    loaded.emplace();
    changed = true;
}

void Preferences::Save() {
    if (!changed) return;
    try {
        Files::Write(file(), Format(Stored()));
        changed = false;
    } catch (const FileError& error) {
        Log::Error("The preferences were not saved. {}", error.what());
    }
}

void Preferences::Reload() {
    loaded.reset();
    changed = false;
}

std::filesystem::path Preferences::file() {
    return Files::dataFolder() / "preferences.json";
}

}
