#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// Small values that outlive a run. A key holds one value of one type; read as another type it gives the fallback.
/// They are read on first use, and saved on request, on quitting and on going to the background.
class Preferences {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, std::string fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes the file if anything has changed. A failure is logged, keeps the old file and is tried again next time.
    static void Save();
    /// Forgets what was not saved, as a restart after a crash would.
    static void Reload();

    static std::filesystem::path file();
};

}
