/*
 * Opens zip packages held in memory and keeps copies of them in the cache folder, with one folder
 * for each name and one file for each hash. Package::Open takes over the bytes and reads each
 * entry once before it hands out a package, so a damaged archive is turned away as a whole.
 * PackageCache joins this to Files: Store opens the bytes first and writes them after, and Load
 * reads a file back through the same Open. libzip is loaded on first use, and without it Open
 * returns null.
 */
#include "engine/platform/packages.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/library.h"

#include <fmt/format.h>
#include <zip.h>

namespace Engine {

namespace {

std::filesystem::path PackagesFolder() {
    return Files::cacheFolder() / "packages";
}

/// A name from a server may hold anything, "../" too, so its folder is its bytes in hexadecimal.
std::filesystem::path FolderOf(std::string_view name) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string encoded;
    encoded.reserve(name.size() * 2);
    // Unsigned, because a byte above 127 held in a signed char would give a negative index. "a/"
    // becomes "612f".
    for (const unsigned char c : name) {
        encoded.push_back(digits[c >> 4]);
        encoded.push_back(digits[c & 15]);
    }
    // An empty name would otherwise give the packages folder itself, and clearing its versions
    // would delete those of all the others. "-" is no hexadecimal digit, so no other name can come
    // out the same.
    return PackagesFolder() / (encoded.empty() ? std::string_view("-") : std::string_view(encoded));
}

std::filesystem::path FileOf(std::string_view name, const PackageHash& hash) {
    return FolderOf(name) / (hash.ToString() + ".zip");
}

/// The zip library, loaded when the first package is opened: most runs open none, and it and the cryptography library
/// that it needs would add a megabyte and a half to every start. It is never unloaded.
struct Zip {
    static const Zip* Get() {
        // Load runs once; a failure is remembered as null and not tried again.
        static const Zip* loaded = Load();
        return loaded;
    }

    decltype(&zip_error_init) error_init;
    decltype(&zip_error_fini) error_fini;
    decltype(&zip_source_buffer_create) source_buffer_create;
    decltype(&zip_source_free) source_free;
    decltype(&zip_open_from_source) open_from_source;
    decltype(&zip_discard) discard;
    decltype(&zip_get_num_entries) get_num_entries;
    decltype(&zip_get_name) get_name;
    decltype(&zip_name_locate) name_locate;
    decltype(&zip_stat_init) stat_init;
    decltype(&zip_stat) stat;
    decltype(&zip_fopen) fopen;
    decltype(&zip_fread) fread;
    decltype(&zip_fclose) fclose;

private:
    static const Zip* Load() {
        LateLibrary library("libzip.so.4", "No packages can be opened");
        if (!library.loaded()) return nullptr;
        static Zip zip;
        library.Find(zip.error_init, "zip_error_init");
        library.Find(zip.error_fini, "zip_error_fini");
        library.Find(zip.source_buffer_create, "zip_source_buffer_create");
        library.Find(zip.source_free, "zip_source_free");
        library.Find(zip.open_from_source, "zip_open_from_source");
        library.Find(zip.discard, "zip_discard");
        library.Find(zip.get_num_entries, "zip_get_num_entries");
        library.Find(zip.get_name, "zip_get_name");
        library.Find(zip.name_locate, "zip_name_locate");
        library.Find(zip.stat_init, "zip_stat_init");
        library.Find(zip.stat, "zip_stat");
        library.Find(zip.fopen, "zip_fopen");
        library.Find(zip.fread, "zip_fread");
        library.Find(zip.fclose, "zip_fclose");
        // Handed out only when complete, so no caller has to test a single function.
        return library.Complete("the zip library") ? &zip : nullptr;
    }
};

}

std::optional<PackageHash> PackageHash::Parse(std::string_view text) {
    // Four words of eight digits each.
    if (text.size() != 32) return std::nullopt;
    PackageHash hash;
    for (std::size_t word = 0; word < 4; ++word) {
        std::uint32_t value = 0;
        for (const char c : text.substr(word * 8, 8)) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return std::nullopt;
            // "1f" gives 1, then 1 * 16 + 15 = 31. Eight digits fill the 32 bits exactly, so
            // nothing overflows.
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        hash.words[word] = value;
    }
    return hash;
}

std::string PackageHash::ToString() const {
    // The leading zeros keep the text at 32 digits, which Parse insists on. The digits come out in
    // lower case, whatever case was parsed.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

struct Package::Archive {
    // The open zip reads straight from this buffer, so it must neither change nor move until the
    // zip is discarded.
    std::string bytes;
    const Zip* library = nullptr;
    zip_t* zip = nullptr;
    ~Archive() {
        // Closes without writing anything back. The destructor's body runs before the members go,
        // so `bytes` is still there.
        if (zip) library->discard(zip);
    }
};

Package::~Package() = default;

std::shared_ptr<Package> Package::Open(std::string bytes, std::string name) {
    const Zip* const zip = Zip::Get();
    if (!zip) return nullptr;
    auto archive = std::make_unique<Archive>();
    archive->bytes = std::move(bytes);
    archive->library = zip;
    zip_error_t error;
    zip->error_init(&error);
    // The 0 tells the library not to free the buffer, which stays the Archive's. It points at the
    // moved string inside the Archive, so the move above has to come first.
    zip_source_t* source = zip->source_buffer_create(archive->bytes.data(), archive->bytes.size(), 0, &error);
    if (source) {
        // ZIP_CHECKCONS also compares the central directory with the entries' own headers and
        // refuses an archive where they differ.
        archive->zip = zip->open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error);
        // Opening takes over the source only if it succeeds; after a failure it is still ours to
        // free.
        if (!archive->zip) zip->source_free(source);
    }
    zip->error_fini(&error);
    if (!archive->zip) return nullptr;

    std::shared_ptr<Package> package(new Package());
    package->name_ = std::move(name);
    package->archive = std::move(archive);
    // Reading every entry to its end is what makes the zip library check its checksum.
    for (const std::string& entry : package->Names())
        if (!package->Read(entry)) return nullptr;
    return package;
}

std::vector<std::string> Package::Names() const {
    std::vector<std::string> names;
    if (!archive) return names;
    const zip_int64_t count = archive->library->get_num_entries(archive->zip, 0);
    for (zip_int64_t index = 0; index < count; ++index)
        if (const char* entry = archive->library->get_name(archive->zip, index, ZIP_FL_ENC_RAW))
            names.emplace_back(entry);
    return names;
}

bool Package::Has(std::string_view entry) const {
    // The library needs a terminated string, hence the copy. ZIP_FL_ENC_RAW compares names as
    // stored, and Names and Read use it too, so a name from one is found by the others.
    return archive && archive->library->name_locate(archive->zip, std::string(entry).c_str(), ZIP_FL_ENC_RAW) >= 0;
}

std::optional<std::string> Package::Read(std::string_view entry) const {
    if (!archive) return std::nullopt;
    const std::string key(entry);
    zip_stat_t stat;
    archive->library->stat_init(&stat);
    // The library fills in what it knows and flags it in `valid`, so the size may be used only
    // when its bit is set.
    if (archive->library->stat(archive->zip, key.c_str(), ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    zip_file_t* file = archive->library->fopen(archive->zip, key.c_str(), ZIP_FL_ENC_RAW);
    if (!file) return std::nullopt;
    std::string bytes(stat.size, '\0');
    zip_int64_t total = 0;
    // One call may give less than was asked for. 0 is the end and a negative number an error; both
    // leave `total` short.
    while (total < static_cast<zip_int64_t>(bytes.size())) {
        const zip_int64_t read = archive->library->fread(file, bytes.data() + total, bytes.size() - total);
        if (read <= 0) break;
        total += read;
    }
    char rest;
    // One read past the stated size must answer 0: this shows that the entry is no longer than it
    // claims, and reaching the end is what triggers the checksum test. For an empty entry it is
    // the only read.
    const bool whole = total == static_cast<zip_int64_t>(bytes.size()) && archive->library->fread(file, &rest, 1) == 0;
    archive->library->fclose(file);
    if (!whole) return std::nullopt;
    return bytes;
}

// The Package itself lives on: afterwards Names is empty, Has is false and Read gives nothing.
void Package::Unload() {
    archive.reset();
}

bool PackageCache::IsCached(std::string_view name, const PackageHash& hash) {
    return Files::Exists(FileOf(name, hash));
}

std::shared_ptr<Package> PackageCache::Load(std::string_view name, const PackageHash& hash) {
    const auto file = FileOf(name, hash);
    if (!Files::Exists(file)) return nullptr;
    try {
        if (auto package = Package::Open(Files::Read(file), std::string(name))) return package;
        Log::Warning("The cached package {} no longer opens, and is dropped", name);
        Files::Delete(file);
    } catch (const FileError& error) {
        // A file that cannot be read is logged and then counts as not cached.
        Log::Warning("{}", error.what());
    }
    return nullptr;
}

std::shared_ptr<Package> PackageCache::Store(std::string_view name, const PackageHash& hash, std::string bytes) {
    // Open takes the bytes for the package to keep, so the file needs a copy made beforehand.
    const std::string copy = bytes;
    auto package = Package::Open(std::move(bytes), std::string(name));
    // Bytes that do not open never reach the cache.
    if (!package) return nullptr;
    try {
        Files::Write(FileOf(name, hash), copy);
    } catch (const FileError& error) {
        // The package still serves this run; it is fetched again next time.
        Log::Warning("{}", error.what());
    }
    return package;
}

std::vector<PackageHash> PackageCache::CachedVersions(std::string_view name) {
    std::vector<PackageHash> versions;
    // A name without a folder gives an empty list. An unfinished draft ends in ".tmp", so it is
    // not taken for a version.
    for (const auto& file : Files::List(FolderOf(name)))
        if (file.extension() == ".zip")
            if (const auto hash = PackageHash::Parse(file.stem().string())) versions.push_back(*hash);
    return versions;
}

void PackageCache::ClearAllCachedVersions(std::string_view name) {
    Files::Delete(FolderOf(name));
}

void PackageCache::ClearOtherCachedVersions(std::string_view name, const PackageHash& keep) {
    // The list is complete before the first deletion, so no folder is being walked while its files
    // go.
    for (const PackageHash& hash : CachedVersions(name))
        if (hash != keep) Files::Delete(FileOf(name, hash));
}

}
