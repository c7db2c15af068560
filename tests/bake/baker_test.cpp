/*
 * Bakes small content trees in a temporary folder and checks the output names, what a repeated run
 * redoes, and how faults are reported. Each test writes sources under "in", calls Run and looks at
 * the report or at "out". Runs within a test share that folder, so a later one sees what the
 * earlier one left.
 */
#include "bake/baker.h"
#include "bake/files.h"

#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Baker : public testing::Test {
protected:
    ~Baker() override { fs::remove_all(folder); }

    void Write(const std::string& path, const std::string& text) { Bake::WriteFile(folder / "in" / path, text); }
    Bake::Report Run(const std::string& version = "1") {
        return Bake::BakeContent({folder / "in", folder / "out", {}, version, 2});
    }
    // Paths are relative to the output folder. The ".baked" file is left out because it is no
    // baked resource.
    std::set<std::string> Outputs() const {
        std::set<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(folder / "out"))
            if (entry.is_regular_file() && entry.path().filename() != ".baked")
                paths.insert(entry.path().lexically_relative(folder / "out"));
        return paths;
    }

    // The process id keeps test processes that run side by side out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("pimlo-bake-test-" + std::to_string(getpid()));
};

TEST_F(Baker, PutsEachFileUnderItsResourceName) {
    Write("common/fruits.svg", "<svg xmlns='http://www.w3.org/2000/svg'><g id='A'><circle r='5'/></g></svg>");
    Write("common/resources/ui/Fade.template.yaml", "a: 1");
    Write("shell/menu/MainMenu.scene.yaml", "a: 1");
    Write("sounds/fx/pop.ogg", "ogg");
    // This source is accepted without an error but yields no output.
    Write("sounds/fx/pop.abc", "recipe");
    EXPECT_TRUE(Run().errors.empty());
    EXPECT_EQ(Outputs(), (std::set<std::string>{"common/fruits.sheet.json", "common/fruits.0.png", "Sounds/fx/pop.ogg",
                                                "ui/Fade.template.json", "scenes/MainMenu.scene.json"}));
}

TEST_F(Baker, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
    for (const char* name : {"same.txt", "edited.txt", "lost.txt", "old/deleted.txt"}) Write(name, "1");
    EXPECT_EQ(Run().baked, 4);
    EXPECT_EQ(Run().baked, 0);

    Write("edited.txt", "2");
    fs::remove(folder / "out/lost.txt");
    fs::remove(folder / "in/old/deleted.txt");
    // The two are the edited source and the one whose output was lost. The deleted source counts
    // for nothing, but its output goes, along with the folder left empty.
    EXPECT_EQ(Run().baked, 2);
    EXPECT_EQ(Bake::ReadFile(folder / "out/edited.txt"), "2");
    EXPECT_FALSE(fs::exists(folder / "out/old"));
    // A new version makes every output stale, so all three remaining sources are baked again.
    EXPECT_EQ(Run("2").baked, 3);
}

TEST_F(Baker, KeepsReportingFaultsAndBakesTheRest) {
    Write("a/Menu.scene.yaml", "a: 1");
    Write("b/Menu.scene.yaml", "a: 1");
    Write("bad.record.yaml", "a: 1\na: 2");
    const std::vector<std::string> expected{
        "content/b/Menu.scene.yaml: has the same resource name as content/a/Menu.scene.yaml",
        "content/bad.record.yaml:2: duplicate key 'a'"};
    EXPECT_EQ(Run().errors, expected);
    // The second run must repeat the errors: a faulty source may not be taken as done just because
    // it has not changed.
    EXPECT_EQ(Run().errors, expected);
    EXPECT_EQ(Outputs(), std::set<std::string>{"scenes/Menu.scene.json"});
}

}
