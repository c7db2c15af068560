/*
 * Stores three versions of one package and one of another, then clears by download address and
 * checks what is left in the cache.
 */
#include "engine/platform/packages.h"
#include "framework/settings/path_info.h"

#include <gmock/gmock.h>

namespace {

using Engine::PackageCache;
using Engine::PackageHash;

/// The smallest whole zip: an empty archive's end record.
const std::string emptyZip("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);

TEST(PathInfoCache, OnlyTheKeptVersionOfTheAddressedPackageStays) {
    for (std::uint32_t version : {1u, 2u, 3u})
        ASSERT_TRUE(PackageCache::Store("russian.locale", PackageHash::FromLast(version), emptyZip));
    ASSERT_TRUE(PackageCache::Store("english.locale", PackageHash::FromLast(1), emptyZip));

    // The hash picks the version to keep, not the 3 in the address, and the query after the name
    // must not stop the package from being found.
    Zelk::PathInfo::ClearOtherCachedVersions("https://data.example/AndroidBundles/3/russian.locale?x=1",
                                             PackageHash::FromLast(2));
    EXPECT_THAT(PackageCache::CachedVersions("russian.locale"), testing::ElementsAre(PackageHash::FromLast(2)));
    EXPECT_TRUE(PackageCache::IsCached("english.locale", PackageHash::FromLast(1)));
}

}
