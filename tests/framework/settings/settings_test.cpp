/*
 * Checks the shipped settings and the addresses built from them. The later tests change settings()
 * and Device directly and read back the derived version, folder or path. The list of local
 * languages decides between server and local folder, and the content version becomes a folder of
 * the server address.
 */
#include "engine/platform/files.h"
#include "support/framework_test.h"

namespace {

using namespace Zelk;
using Engine::Device;
using Engine::Platform;

using Settings = Testing::FrameworkTest;

TEST_F(Settings, TheShippedOnesAreTheDefaultsWithTextTables) {
    ZelkSettingsData expected;
    expected.locale_text_format = TextFormat::JsonSingleRoot;
    EXPECT_EQ(Engine::WriteFields(settings()).ToJson(), Engine::WriteFields(expected).ToJson());
}

TEST_F(Settings, TheContentVersionNamesAFolder) {
    // A setting other than 0 wins over the application version. With 0 the digits are joined,
    // 1.2.3 to 123, and text without a number or a result too big for 32 bits, such as
    // 12345678901, gives 1.
    const struct {
        std::uint32_t setting;
        const char* application;
        std::uint32_t version;
        const char* folder;
    } cases[] = {{PathInfo::without_version_folder, "1.2.3", 1, ""},
                 {7, "1.2.3", 7, "7"},
                 {0, "1.2.3", 123, "123"},
                 {0, "beta", 1, "1"},
                 {0, "12345.678901", 1, "1"}};
    for (const auto& each : cases) {
        settings().custom_global_assets_version = each.setting;
        Device::SetVersion(each.application);
        EXPECT_EQ(settings().global_assets_version(), each.version) << each.application;
        EXPECT_EQ(settings().global_assets_version_folder(), each.folder) << each.application;
    }
}

TEST_F(Settings, AddressesPointAtTheServerUnlessTheLanguageShipsWithTheGame) {
    settings().global_bundle_storage_path = "https://host/game/Text/";
    settings().custom_global_assets_version = 7;
    // English alone is local, so the same PathInfo gives a server address for Russian and a local
    // one, without the version folder, for English.
    settings().localized_local_storage = {Language::English};
    Engine::Files::SetStreamingFolder("/local");
    const PathInfo sounds("sounds", false);

    EXPECT_EQ(sounds.Path(Language::Russian), "https://host/game/Text/AndroidBundles/7/russiansounds");
    EXPECT_EQ(sounds.Path(Language::English), "/local/AndroidBundles/englishsounds");
    EXPECT_EQ(PathInfo("sounds").Path(), "/local/AndroidBundles/sounds");
    EXPECT_EQ(sounds.ToString(), "https://host/game/Text/sounds");
    EXPECT_TRUE(sounds.IsHttps(Language::Russian));
    EXPECT_TRUE(sounds.IsLocal(Language::English));

    // Resource paths leave out the platform and version folders, and a local one keeps just the
    // last folder of the storage path.
    EXPECT_EQ(sounds.PathResource(Language::Russian), "https://host/game/Text/russiansounds");
    EXPECT_EQ(sounds.PathResource(Language::English), "Text/englishsounds");
    EXPECT_EQ(settings().localized_text_path.PathResource(Language::English), "LanguageText/Textenglish");

    EXPECT_EQ(PathInfo::GetPlatformFolderName(Platform::IOS), "iOSBundles");
    EXPECT_EQ(PathInfo::GetPlatformFolderName(Platform::LinuxPlayer), "LinuxPlayerBundles");
}

}
