#include "engine/platform/files.h"
#include "support/engine_test.h"

using namespace Engine;

namespace {

class ContentFiles : public Testing::EngineTest {};

// A reader may take a file from disk a piece at a time only where that file is what it would read.
TEST_F(ContentFiles, AreOnDiskOnlyWhereTheyLieInAFolder) {
    const std::string font = "fonts/Andika-Regular.ttf";
    const std::optional<std::filesystem::path> file = Resources::FileOf(font);
    ASSERT_TRUE(file);
    EXPECT_EQ(Files::Read(*file), Resources::Read(font));

    AddContent("notes.txt", "kept in memory");
    EXPECT_FALSE(Resources::FileOf("notes.txt"));
    EXPECT_FALSE(Resources::FileOf("fonts/none.ttf"));
    // What a later source gives in its place hides the file beneath.
    AddContent(font, "not a font");
    EXPECT_FALSE(Resources::FileOf(font));
}

}
