#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Its message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The game's own folders, and whole-file operations that throw FileError.
/// Until a home is chosen it is a fresh temporary folder that goes with the process, so no test sees a player's files.
class Files {
public:
    using Path = std::filesystem::path;

    /// Keeps everything under one folder, in data/ and cache/. Choose the home before anything is read from it.
    static void SetHome(const Path& home);
    /// Uses the user's XDG data and cache folders.
    static void UseUserFolders();

    /// What must last: preferences and saved records.
    static Path dataFolder();
    /// What can be fetched again.
    static Path cacheFolder();
    /// Where the running program lies.
    static Path programFolder();
    /// The baked content: content/ beside the program's folder in a build, else where an install puts it (share/pimlo
    /// beside bin/). Empty when neither is there.
    static Path contentFolder();
    /// Content packages that ship with the game; by default streaming/, beside the program's folder.
    static Path streamingFolder();
    static void SetStreamingFolder(const Path& folder);

    static bool Exists(const Path& path);
    static std::string Read(const Path& path);
    /// Makes the file's folder if need be. A failure or a power cut leaves the old file whole.
    static void Write(const Path& file, std::string_view bytes);
    static void Move(const Path& from, const Path& to);
    /// Removes a file, or a folder with all in it. What is not there is no error.
    static void Delete(const Path& path);
    static void CreateFolder(const Path& folder);
    /// What lies directly in a folder, sorted; nothing when there is no such folder.
    static std::vector<Path> List(const Path& folder);
};

}
