#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A package's version: four 32-bit words, written as 32 hexadecimal digits.
struct PackageHash {
    std::array<std::uint32_t, 4> words{};

    static PackageHash FromLast(std::uint32_t last) { return {{0, 0, 0, last}}; }
    /// None unless it is 32 hexadecimal digits.
    static std::optional<PackageHash> Parse(std::string_view text);

    bool IsZero() const { return words == std::array<std::uint32_t, 4>{}; }
    std::string ToString() const;
    bool operator==(const PackageHash&) const = default;
};

/// A zip file of data held in memory. Its entries are only ever looked up by name, never written out as files.
class Package {
public:
    /// None unless the bytes are a whole zip whose every entry reads back with the right checksum.
    static std::shared_ptr<Package> Open(std::string bytes, std::string name);
    ~Package();

    const std::string& name() const { return name_; }
    std::vector<std::string> Names() const;
    bool Has(std::string_view entry) const;
    /// The entry's bytes; none when there is no such entry, or after Unload.
    std::optional<std::string> Read(std::string_view entry) const;
    /// Lets the bytes go; what was read stays valid.
    void Unload();
    bool isUnloaded() const { return archive == nullptr; }

private:
    struct Archive;
    Package() = default;

    std::string name_;
    std::unique_ptr<Archive> archive;
};

/// The downloaded packages, kept in the cache folder by name and version. A package enters only once it is whole and
/// opens, so a broken download leaves nothing behind; the name is encoded, never joined to a path as it stands.
class PackageCache {
public:
    static bool IsCached(std::string_view name, const PackageHash& hash);
    /// None when that version is not cached or no longer opens (it is then removed).
    static std::shared_ptr<Package> Load(std::string_view name, const PackageHash& hash);
    /// Opens the bytes and keeps them when they are a package; none otherwise, and nothing is written.
    static std::shared_ptr<Package> Store(std::string_view name, const PackageHash& hash, std::string bytes);
    static std::vector<PackageHash> CachedVersions(std::string_view name);
    static void ClearAllCachedVersions(std::string_view name);
    /// Keeps only `keep` of that package.
    static void ClearOtherCachedVersions(std::string_view name, const PackageHash& keep);
};

}
