/*
 * Works out where the game's data, cache and content lie, and reads and writes whole files. The
 * data and cache folders come from one shared choice, chosenFolders, which SetHome and
 * UseUserFolders replace; if neither has run, the first question fills it with a temporary home. A
 * write goes to a draft beside the target, is pushed to the disk and then renamed over it, so a
 * reader meets either the old bytes or the new. File operations collect an error code and hand it
 * to Fail, which throws it as a FileError.
 */
#include "engine/platform/files.h"

#include <fmt/format.h>

#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>

namespace Engine {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

// Reads errno, so it must come straight after the failing call, before another call can overwrite
// it.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::error_code error) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
}

struct TemporaryHome {
    TemporaryHome() {
        std::string name = fs::temp_directory_path() / "pimlo-XXXXXX";
        // mkdtemp replaces the six X's in place, so it needs a writable buffer; afterwards `name`
        // is the folder it made.
        if (!mkdtemp(name.data())) Fail("create", name, LastError());
        path = name;
    }

    ~TemporaryHome() {
        std::error_code ignored;
        // The overload with an error code does not throw for a file that will not go; an exception
        // leaving a destructor would end the program.
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

struct Folders {
    fs::path data, cache;
};

std::optional<Folders> chosenFolders;
std::optional<fs::path> chosenStreamingFolder;

const Folders& CurrentFolders() {
    if (!chosenFolders) {
        // Static, so one folder serves the whole run and is removed when the process exits
        // normally. SetHome fills chosenFolders, which makes the dereference below valid.
        static const TemporaryHome home;
        Files::SetHome(home.path);
    }
    return *chosenFolders;
}

/// By the XDG rules a relative path counts as not set.
std::optional<fs::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value is not absolute either, so it too counts as not set.
    if (!value || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

std::error_code WriteThrough(const fs::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    // fwrite with a size of zero answers 0, so empty content goes round it. fflush hands the bytes
    // to the kernel and fsync sends them on to the disk; in the other order fsync would miss what
    // is still buffered.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    // The result is built before `file` is closed, so fclose cannot disturb errno first.
    return written ? std::error_code() : LastError();
}

// "save.json" written by process 4711 gets the draft "save.json.4711.tmp". It lies in the target's
// own folder, because a rename cannot cross file systems.
fs::path DraftOf(const fs::path& file, pid_t process) {
    return fmt::format("{}.{}.tmp", file.string(), process);
}

/// A process that is ended mid-write leaves its draft; the first write to a folder clears those whose writer is gone.
void SweepDrafts(const fs::path& folder) {
    static std::set<fs::path> swept;
    if (!swept.insert(folder).second) return;

    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".tmp")) continue;
        const std::string_view number = std::string_view(name).substr(0, name.size() - 4);
        const std::size_t dot = number.rfind('.');
        pid_t writer = 0;
        // The number must fill the whole part between the last dot and ".tmp":
        // "save.json.4711.tmp" gives 4711, while "notes.tmp" and "a.12b.tmp" are left alone. Zero
        // and negative numbers are skipped because kill takes them for process groups.
        if (dot == std::string_view::npos ||
            std::from_chars(number.data() + dot + 1, number.data() + number.size(), writer).ptr !=
                number.data() + number.size() ||
            writer <= 0 || writer == getpid())
            continue;
        // Signal 0 delivers nothing and merely asks whether the process exists. Another user's
        // running process gives EPERM rather than ESRCH, so its draft stays.
        if (kill(writer, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), error);
    }
}

}

void Files::SetHome(const Path& home) {
    // Made absolute now, so a later change of working directory does not move the folders.
    chosenFolders = {fs::absolute(home) / "data", fs::absolute(home) / "cache"};
}

void Files::UseUserFolders() {
    const Path home = FolderFromEnvironment("HOME").value_or(fs::current_path());
    chosenFolders = {FolderFromEnvironment("XDG_DATA_HOME").value_or(home / ".local/share") / "pimlo",
                     FolderFromEnvironment("XDG_CACHE_HOME").value_or(home / ".cache") / "pimlo"};
}

Files::Path Files::dataFolder() {
    return CurrentFolders().data;
}

Files::Path Files::cacheFolder() {
    return CurrentFolders().cache;
}

Files::Path Files::programFolder() {
    // Linux keeps a link to the running executable here, so the answer does not depend on the
    // working directory or on how the program was started.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// Relative, so that an install works wherever it is put, under DESTDIR too.
#ifndef PIMLO_INSTALLED_CONTENT
#define PIMLO_INSTALLED_CONTENT "../share/pimlo"
#endif

Files::Path Files::contentFolder() {
    const Path program = programFolder();
    // For a program in /usr/bin the candidates are /usr/content, then /usr/share/pimlo; the first
    // that is a folder wins.
    for (const Path& folder :
         {program.parent_path() / "content", (program / PIMLO_INSTALLED_CONTENT).lexically_normal()}) {
        std::error_code ignored;
        if (fs::is_directory(folder, ignored)) return folder;
    }
    return {};
}

Files::Path Files::streamingFolder() {
    return chosenStreamingFolder.value_or(programFolder().parent_path() / "streaming");
}

void Files::SetStreamingFolder(const Path& folder) {
    chosenStreamingFolder = folder;
}

bool Files::Exists(const Path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string Files::Read(const Path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) Fail("read", path, LastError());

    std::string bytes;
    std::error_code noSize;
    // The size merely saves reallocations. The loop reads until nothing more comes, so a file that
    // grows or reports no size is still read to its end.
    if (const auto size = fs::file_size(path, noSize); !noSize) bytes.reserve(size);
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    // fread answers 0 both at the end and on an error; ferror tells them apart.
    if (std::ferror(file.get())) Fail("read", path, LastError());
    return bytes;
}

void Files::Write(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) {
        CreateFolder(file.parent_path());
        SweepDrafts(file.parent_path());
    }

    // The process's number keeps two running games out of each other's draft.
    const Path draft = DraftOf(file, getpid());
    std::error_code error = WriteThrough(draft, bytes);
    // The rename replaces the old file in one step, so it may happen only once the draft is
    // complete on the disk.
    if (!error) fs::rename(draft, file, error);
    if (!error) return;

    // A second code, so that the clean-up cannot replace the error to be reported.
    std::error_code ignored;
    fs::remove(draft, ignored);
    Fail("write", file, error);
}

void Files::Move(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Fail("move", from, error);
}

void Files::Delete(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) Fail("delete", path, error);
}

void Files::CreateFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Fail("create", folder, error);
}

std::vector<Files::Path> Files::List(const Path& folder) {
    std::error_code error;
    const fs::directory_iterator entries(folder, error);
    // A missing folder also sets the error but counts as empty; something that exists and cannot
    // be listed is a failure.
    if (error && Exists(folder)) Fail("list", folder, error);

    std::vector<Path> paths(begin(entries), end(entries));
    std::ranges::sort(paths);
    return paths;
}

}
