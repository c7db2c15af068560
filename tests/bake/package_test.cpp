/*
 * Packs a small folder, reads the bytes back as a package and puts them through the on-disk cache,
 * then checks the manifest that lists packages by version. A fixture writes the input files and
 * points the engine's home into a temporary folder, so that the cache lies there too, and removes
 * it all after each test. The tests hand the bytes from Bake::PackFolder to Package::Open or
 * PackageCache::Store, so writer and reader are checked against each other. The cache is static,
 * so its state lives in files and must be cleared between tests.
 */
#include "bake/files.h"
#include "bake/package.h"
#include "engine/platform/files.h"
#include "engine/platform/packages.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::Package;
using Engine::PackageCache;
using Engine::PackageHash;
using testing::ElementsAre;
using testing::IsEmpty;

class Packages : public testing::Test {
protected:
    // The folder member is already initialised when this body runs.
    Packages() {
        // The explicit length of 5 keeps the zero byte and what follows it; converted from a plain
        // literal, the string would end after "me".
        Bake::WriteFile(folder / "in/voices/cat.ogg", std::string("me\0ow", 5));
        Bake::WriteFile(folder / "in/readme.txt", "words");
        Engine::Files::SetHome(folder / "home");
    }
    ~Packages() override { fs::remove_all(folder); }

    // Paths come back relative to the cache root, so tests can look at their first part. Before
    // anything has been stored the root may not exist, which counts as no files.
    static std::vector<fs::path> CacheFiles() {
        std::vector<fs::path> files;
        const fs::path root = Engine::Files::cacheFolder();
        if (fs::exists(root))
            for (const auto& item : fs::recursive_directory_iterator(root))
                if (item.is_regular_file()) files.push_back(item.path().lexically_relative(root));
        return files;
    }

    // The process id keeps test programs running side by side apart. Tests within one process
    // share the name, hence the removal in the destructor.
    const fs::path folder = fs::temp_directory_path() / ("pimlo-package-test-" + std::to_string(getpid()));
};

TEST_F(Packages, APackedFolderReadsBackByEntryNameAndPacksAlike) {
    const std::string bytes = Bake::PackFolder(folder / "in");
    // Packing must be repeatable: the version hash is taken from the bytes, so unchanged input
    // would otherwise get a new version.
    EXPECT_EQ(Bake::PackFolder(folder / "in"), bytes);

    const auto package = Package::Open(bytes, "english.locale");
    ASSERT_TRUE(package);
    // ElementsAre checks the order as well: the names come sorted, although cat.ogg was written
    // first.
    EXPECT_THAT(package->Names(), ElementsAre("readme.txt", "voices/cat.ogg"));
    EXPECT_EQ(package->Read("voices/cat.ogg"), std::string("me\0ow", 5));
    // An entry is found by its whole path within the folder, not by its last part.
    EXPECT_FALSE(package->Read("cat.ogg"));
    package->Unload();
    // The handle may still be asked after unloading, and then has no entry to give.
    EXPECT_FALSE(package->Read("readme.txt"));
}

TEST_F(Packages, OnlyAWholePackageEntersTheCache) {
    const std::string bytes = Bake::PackFolder(folder / "in");
    std::string corrupt = bytes;
    // Flipping one byte leaves the length as it was, so a check of the size alone would not notice
    // this case.
    corrupt[41] = static_cast<char>(corrupt[41] ^ 0xff);
    const PackageHash hash = PackageHash::FromLast(3);

    for (const std::string& broken :
         {bytes.substr(0, bytes.size() - 10), bytes.substr(0, 40), corrupt, std::string("not a zip")}) {
        EXPECT_FALSE(PackageCache::Store("english.locale", hash, broken));
        EXPECT_FALSE(PackageCache::IsCached("english.locale", hash));
    }
    // IsCached could say no while a partial file lies on disk, so the folder itself is looked at
    // too.
    EXPECT_THAT(CacheFiles(), IsEmpty());

    ASSERT_TRUE(PackageCache::Store("english.locale", hash, bytes));
    EXPECT_TRUE(PackageCache::IsCached("english.locale", hash));
    EXPECT_FALSE(PackageCache::IsCached("english.locale", PackageHash::FromLast(4)));
    EXPECT_EQ(PackageCache::Load("english.locale", hash)->Read("readme.txt"), "words");
}

TEST_F(Packages, VersionsAreKeptApartAndCleared) {
    const std::string bytes = Bake::PackFolder(folder / "in");
    for (std::uint32_t version : {1u, 2u, 3u})
        PackageCache::Store("russian.locale", PackageHash::FromLast(version), bytes);
    PackageCache::Store("english.locale", PackageHash::FromLast(1), bytes);

    // Of versions 1, 2 and 3 this keeps 2, the one passed in.
    PackageCache::ClearOtherCachedVersions("russian.locale", PackageHash::FromLast(2));
    EXPECT_THAT(PackageCache::CachedVersions("russian.locale"), ElementsAre(PackageHash::FromLast(2)));
    PackageCache::ClearAllCachedVersions("russian.locale");
    EXPECT_THAT(PackageCache::CachedVersions("russian.locale"), IsEmpty());
    // The English package shares hash 1 with a cleared Russian one, so clearing has to go by name
    // and not by hash alone.
    EXPECT_TRUE(PackageCache::IsCached("english.locale", PackageHash::FromLast(1)));
}

TEST_F(Packages, ANameFromAServerStaysInsideTheCache) {
    const std::string bytes = Bake::PackFolder(folder / "in");
    ASSERT_TRUE(PackageCache::Store("../../escape", PackageHash::FromLast(1), bytes));
    EXPECT_TRUE(PackageCache::IsCached("../../escape", PackageHash::FromLast(1)));
    EXPECT_FALSE(fs::exists(folder / "escape"));
    // The first part of each relative path is the folder directly below the cache root.
    for (const fs::path& file : CacheFiles()) EXPECT_EQ(*file.begin(), "packages");
    // Clearing has to turn the name into the same place as storing did, or the files would stay
    // behind.
    PackageCache::ClearAllCachedVersions("../../escape");
    EXPECT_THAT(CacheFiles(), IsEmpty());
}

TEST_F(Packages, TheManifestListsEachPackageWithItsVersion) {
    const std::string english = Bake::PackFolder(folder / "in");
    Bake::WriteFile(folder / "out/english.locale", english);
    // The content need not be a package, as the manifest only hashes the bytes of each file.
    Bake::WriteFile(folder / "out/nonlanguage.locale", "other");

    const auto manifest =
        Package::Open(Bake::PackManifest({folder / "out/nonlanguage.locale", folder / "out/english.locale"}), "x");
    ASSERT_TRUE(manifest);
    const std::string text = manifest->Read("AssetBundleManifest").value();
    // The files were passed with nonlanguage first, yet the text lists english first: the entries
    // are sorted by name.
    EXPECT_EQ(text, "{\n  \"english.locale\": \"" + Bake::VersionHash(english) + "\",\n  \"nonlanguage.locale\": \"" +
                        Bake::VersionHash("other") + "\"\n}\n");
    EXPECT_NE(Bake::VersionHash(english), Bake::VersionHash("other"));
    // The text form of a version has to be readable as the hash that the cache is keyed by.
    EXPECT_TRUE(PackageHash::Parse(Bake::VersionHash(english)));
}

}
