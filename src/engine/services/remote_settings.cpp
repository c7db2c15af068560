/*
 * Holds the settings in one map that lookups and `Refresh` share. `Read` fills a separate map and
 * hands it over only after the whole file has parsed, so a broken file changes nothing.
 */
#include "engine/services/remote_settings.h"

#include "engine/core/data.h"
#include "engine/platform/files.h"

namespace Engine {

std::filesystem::path RemoteSettings::file() {
    return Files::dataFolder() / "remote_settings.json";
}

std::map<std::string, int>& RemoteSettings::values() {
    // The result of `Read` is not needed here: after a failure the map simply starts empty.
    static std::map<std::string, int> loaded = [] {
        std::map<std::string, int> read;
        Read(read);
        return read;
    }();
    return loaded;
}

bool RemoteSettings::Read(std::map<std::string, int>& into) {
    // No file counts as success and leaves `into` untouched, which is why `Refresh` clears the map
    // itself.
    if (!Files::Exists(file())) return true;
    try {
        std::map<std::string, int> read;
        const Data parsed = Data::Parse(Files::Read(file()), file().string());
        for (const auto& [key, value] : parsed.members())
            if (value.isInteger()) read[key] = value.AsInt();
        into = std::move(read);
        return true;
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Remote settings are kept as they were: {}", error.what()));
        return false;
    }
}

std::optional<int> RemoteSettings::Find(const std::string& key) {
    const auto found = values().find(key);
    if (found == values().end()) return std::nullopt;
    return found->second;
}

void RemoteSettings::Refresh() {
    std::map<std::string, int>& current = values();
    if (!Files::Exists(file()))
        current.clear();
    else if (!Read(current))
        return;
    // Not reached after a failed read, so listeners hear only of settings taken from the file's
    // present state.
    OnUpdated.RaiseGuarded();
}

}
