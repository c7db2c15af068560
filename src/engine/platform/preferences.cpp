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

std::optional<Values> loaded;
bool changed = false;

Values Parse(const std::string& text) {
    const Json document = Json::parse(text);
    if (!document.is_object()) throw std::runtime_error("it holds no keys");

    // A value of any other kind costs only its own key, not the child's whole progress.
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) values[key] = value.get<int>();
        if (value.is_number_float()) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

std::string Format(const Values& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) document[key] = std::visit([](const auto& v) { return Json(v); }, value);
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void SetAside(const Files::Path& file, std::string_view reason) {
    const Files::Path aside = file.string() + ".damaged";
    try {
        Files::Move(file, aside);
        Log::Warning("{} is damaged and was set aside as {}: {}", file.string(), aside.string(), reason);
    } catch (const FileError& error) {
        Log::Warning("{} is damaged: {}. {}", file.string(), reason, error.what());
    }
}

Values Load(const Files::Path& file) {
    if (!Files::Exists(file)) return {};
    try {
        return Parse(Files::Read(file));
    } catch (const std::exception& error) {
        SetAside(file, error.what());
        return {};
    }
}

Values& Stored() {
    if (!loaded) loaded = Load(Preferences::file());
    return *loaded;
}

template <class T>
T Get(const std::string& key, T fallback) {
    const auto found = Stored().find(key);
    const T* value = found == Stored().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(const std::string& key, Value value) {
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
