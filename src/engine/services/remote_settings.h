#pragma once

#include "engine/core/event.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Engine {

/// Whole numbers that the publisher can change without a new build. They come from a file in the game's folder,
/// "remote_settings.json", an object of numbers by key, read on first use and again at each `Refresh`.
class RemoteSettings {
public:
    static std::optional<int> Find(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0) { return Find(key).value_or(fallback); }
    static bool HasKey(const std::string& key) { return Find(key).has_value(); }

    /// Reads the file again, and tells whoever listens. A file that cannot be read leaves the settings as they were.
    static void Refresh();
    static inline Event<> OnUpdated;

    static std::filesystem::path file();

private:
    static std::map<std::string, int>& values();
    static bool Read(std::map<std::string, int>& into);
};

}
