/*
 * Builds zip packages in memory and derives versions from their bytes. Both packing functions
 * gather entries in a map and hand them to one zip writer, which walks them in name order. Since
 * the manifest hashes whole package files, whatever makes the zip bytes vary also changes the
 * versions. Failures are thrown as std::runtime_error.
 */
#include "bake/package.h"

#include "bake/files.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Bake {

namespace fs = std::filesystem;

namespace {

std::string Zip(const std::map<std::string, std::string>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!zip) {
        const std::string message = zip_error_strerror(&error);
        if (buffer) zip_source_free(buffer);
        zip_error_fini(&error);
        throw std::runtime_error("Cannot start a package: " + message);
    }
    zip_error_fini(&error);
    // The buffer must outlive the archive's close, which writes into it.
    zip_source_keep(buffer);
    for (const auto& [name, bytes] : entries) {
        // The source only points at the bytes, so `entries` must stay unchanged until zip_close
        // has read them.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive takes over a source only when adding it succeeds.
            if (source) zip_source_free(source);
            // The message belongs to the archive, so it is copied before the discard. That gives
            // up the archive's reference to the buffer; the one kept above is freed separately.
            const std::string message = zip_strerror(zip);
            zip_discard(zip);
            zip_source_free(buffer);
            throw std::runtime_error("Cannot pack " + name + ": " + message);
        }
        // Otherwise libzip would record the time of packing.
        zip_file_set_mtime(zip, index, 0, 0);
    }
    if (zip_close(zip) != 0) {
        const std::string message = zip_strerror(zip);
        zip_discard(zip);
        zip_source_free(buffer);
        throw std::runtime_error("Cannot finish a package: " + message);
    }
    std::string bytes;
    zip_stat_t stat;
    // A failed stat, open or read leaves `bytes` empty, which the check below turns into an
    // exception.
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        bytes.resize(stat.size);
        const zip_int64_t read = zip_source_read(buffer, bytes.data(), bytes.size());
        zip_source_close(buffer);
        bytes.resize(read < 0 ? 0 : static_cast<std::size_t>(read));
    }
    zip_source_free(buffer);
    if (bytes.empty()) throw std::runtime_error("Cannot read back a package");
    return bytes;
}

std::string JsonText(std::string_view text) {
    std::string out = "\"";
    // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast below they
    // would pass for control characters.
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (static_cast<unsigned char>(c) < 0x20)
            out += fmt::format("\\u{:04x}", c);
        else
            out += c;
    }
    return out + "\"";
}

}

std::string PackFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("No folder " + folder.string());
    std::map<std::string, std::string> entries;
    // Folders get no entries of their own, so an empty one leaves no trace in the package.
    for (const auto& item : fs::recursive_directory_iterator(folder))
        if (item.is_regular_file()) entries[item.path().lexically_relative(folder).generic_string()] = ReadFile(item);
    return Zip(entries);
}

// Runs two 64-bit hashes over the same bytes from different starts; the products wrap round by
// design of unsigned arithmetic. Padding each to 16 digits keeps the length at 32.
std::string VersionHash(std::string_view bytes) {
    std::uint64_t first = 0xcbf29ce484222325ull, second = 0x84222325cbf29ce4ull;
    for (const unsigned char c : bytes) {
        first = (first ^ c) * 0x100000001b3ull;
        second = (second ^ c ^ 0x5a) * 0x100000001b3ull;
    }
    return fmt::format("{:016x}{:016x}", first, second);
}

std::string PackManifest(const std::vector<fs::path>& packages) {
    // Sorting makes the manifest independent of the order in which the packages are given.
    std::vector<fs::path> sorted = packages;
    std::sort(sorted.begin(), sorted.end());
    std::string json = "{";
    for (const fs::path& package : sorted) {
        // A length of 1 means that only the opening brace is written, so no comma is due.
        if (json.size() > 1) json += ",";
        json +=
            fmt::format("\n  {}: {}", JsonText(package.filename().string()), JsonText(VersionHash(ReadFile(package))));
    }
    json += "\n}\n";
    return Zip({{"AssetBundleManifest", json}});
}

}
