/*
 * Checks how databases are saved to override files, wrapped in a binary envelope, and read back
 * over the shipped records. Saving writes a file in the data folder, and loading a scene with a
 * PersistableSO applies the files to the databases it lists, in place, so handles taken earlier
 * see the new values. Damaged files must be reported and leave the database as it was.
 */
#include "engine/platform/files.h"
#include "support/toolkit_test.h"
#include "toolkit/records/override_envelope.h"
#include "toolkit/records/persistable_so.h"
#include "toolkit/records/sandwiches.h"

namespace {

using namespace Pelkor;
using namespace std::string_literals;
using Engine::Files, OverrideEnvelope::Wrap;
using testing::SizeIs, Testing::IsNear;

class Records : public Testing::ToolkitTest {
protected:
    // The file name carries the type's short name without its namespace.
    static Files::Path FileOf(const std::string& name) { return Files::dataFolder() / ("Main_" + name + ".pso"); }

    void LoadRegistry() {
        LoadScene(R"(nodes:
          - name: Registry
            Pelkor.PersistableSO:
              ThingDatabase: Databases/ThingDatabase
              objectsToPersist: [Databases/ThingDatabase, Databases/LevelDatabase])");
    }
};

TEST(OverrideFile, IsAHeaderAStringAndAnEnd) {
    const std::string text(200, 'x');
    const std::string bytes = Wrap(text);
    // The s suffix is needed because the text contains zero bytes, at which a plain C string would
    // end. The parts add up to 22 bytes ahead of the length, two for the length, 200 of text and
    // one at the end: 225.
    EXPECT_EQ(bytes, "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\xC8\x01"s + text + "\x0B");
    EXPECT_EQ(bytes.size(), 225u);
    // Whatever follows the end byte is ignored.
    EXPECT_EQ(OverrideEnvelope::Unwrap(bytes + "more"), text);
}

TEST_F(Records, AnOverrideReachesThoseWhoAlreadyHoldTheDatabase) {
    const Asset<LevelDatabase> levels = LevelDatabase::GetDatabase();
    levels->SetBerrProperties(0, 3, {7, 8, 0});
    // The C in this key is the Cyrillic letter, spelled here as its two UTF-8 bytes. A Latin C
    // would not match the stored name.
    EXPECT_THAT(Files::Read(FileOf("LevelDatabase")), testing::HasSubstr("\"count\xD0\xA1olumns\":2"));
    ThingDatabase::GetDatabase()->Save();
    // Emptied in memory only, so the level can come back from nowhere but the file. The handle is
    // kept to prove that loading fills the same object.
    levels->levels.clear();

    LoadRegistry();
    ASSERT_TRUE(levels->GetLevel(0));
    // Index 3 in two columns is one full row and one more, 3 = 1 * 2 + 1, which is position (2, 2)
    // when counted from one.
    EXPECT_THAT(levels->GetLevel(0)->GetInfoPosition(2, 2)->pos, IsNear(Vec2(7, 8)));
    EXPECT_EQ(PersistableSO::Instance->ThingDatabase, ThingDatabase::GetDatabase());
    EXPECT_EQ(ThingDatabase::GetDatabase()->GetThing(0)->ico->name(), "Pear");
    EXPECT_FALSE(PersistableSO::Instance->BGDatabase);
}

TEST_F(Records, AFaultyFileChangesNothingAndLaterOnesStillLoad) {
    const std::string good = Wrap(R"({"things": []})");
    // The cases run from an empty file through cut, overlong and endless lengths and a changed
    // mark to bad JSON inside a sound envelope. The fourth claims 2147483647 characters over two
    // of text, so the length must be checked before it is used. In the last, a valid first entry
    // precedes a faulty one, and even that must not be applied.
    const std::string faulty[] = {
        "",
        good.substr(0, good.size() - 1),
        good.substr(0, 26),
        good.substr(0, 22) + "\xFF\xFF\xFF\xFF\x07{}\x0B",
        good.substr(0, 22) + std::string(12, '\xFF'),
        good.substr(0, 17) + '\5' + good.substr(18),
        Wrap("null"),
        Wrap("{"),
        Wrap(R"({"things": [{"id": 9}, {"id": "nine"}]})"),
    };
    for (int round = 0; const std::string& bytes : faulty) {
        Files::Write(FileOf("ThingDatabase"), bytes);
        // Each round stores a new level id, from 1 to 9, so a level left from an earlier round
        // cannot pass for this one. The unknown key "new" must not raise an error.
        Files::Write(FileOf("LevelDatabase"), Wrap(fmt::format(R"({{"levels": [{{"id": {}, "new": 1}}]}})", ++round)));
        ThingDatabase::GetDatabase();
        LevelDatabase::GetDatabase();
        LoadRegistry();

        // A single error belongs to the faulty file; the level file is listed after it and must
        // still load.
        EXPECT_THAT(log.TakeErrors(), SizeIs(1)) << round;
        EXPECT_THAT(ThingDatabase::GetDatabase()->things, SizeIs(3)) << round;
        EXPECT_TRUE(LevelDatabase::GetDatabase()->GetLevel(round)) << round;
    }
}

TEST_F(Records, ASandwichStoresItsOwnFieldsAndStillReadsAFileThatHeldMore) {
    using MiniGame9::SandwichDatabase;
    const Asset<SandwichDatabase> database = SandwichDatabase::GetDatabase();
    ASSERT_TRUE(database);
    auto& sandwich = database->sandwiches.at(0);
    const int first = sandwich.ingredients.at(0).id;
    sandwich.SetProperties(first, {1, 2, 0}, {0, 0, 0, 1}, "Default", 4, mySwitch::Off);
    const auto stored = Engine::Data::Parse(OverrideEnvelope::Unwrap(Files::Read(FileOf("SandwichDatabase"))));
    std::vector<std::string> names;
    for (const auto& [name, value] : stored["sandwiches"].items().at(0).members()) names.push_back(name);
    // The exact list, order included, catches a field that is added to the stored form by
    // accident.
    EXPECT_EQ(names, (std::vector<std::string>{"id", "ico", "countIngredients", "ingredients"}));

    // As an earlier version stored it.
    Files::Write(FileOf("SandwichDatabase"),
                 Wrap(R"({"sandwiches": [{"id": 0, "isBuy": 1, "countIngredients": 5, "ingredients": []}]})"));
    // The file holds isBuy, which is no longer stored; it must be skipped without an error while
    // the count of 5 is taken over.
    LoadScene("nodes: [{name: Registry, Pelkor.PersistableSO: {objectsToPersist: [Databases/SandwichDatabase]}}]");
    EXPECT_THAT(log.TakeErrors(), SizeIs(0));
    ASSERT_TRUE(database->GetSandwich(0));
    EXPECT_EQ(database->GetSandwich(0)->countIngredients, 5);
}

TEST_F(Records, AnEmptyEntryIsSkipped) {
    Files::Write(FileOf("ThingDatabase"), Wrap(R"({"things": []})"));
    // The tilde is a null entry. It costs one error, and the database after it still loads, shown
    // by its three things becoming none.
    LoadScene("nodes: [{name: Registry, Pelkor.PersistableSO: {objectsToPersist: [~, Databases/ThingDatabase]}}]");
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_THAT(ThingDatabase::GetDatabase()->things, SizeIs(0));
}

}

namespace Elsewhere {
// Shares its short name with the Pelkor database, so a lookup has to tell the two apart by the
// full name.
struct ThingDatabase final : Pelkor::ScriptableObjectBase {};
}

TEST_F(Records, TwoTypesCanShareAName) {
    registry().Add<Elsewhere::ThingDatabase>();
    AddContent("Databases/ThingDatabase.elsewhere.record.yaml", "type: Elsewhere.ThingDatabase");
    const auto other = Pelkor::Utils::GetAsset2<Elsewhere::ThingDatabase>();
    ASSERT_TRUE(other);
    EXPECT_THAT(ThingDatabase::GetDatabase()->things, SizeIs(3));
    // The override path uses the short name alone, so both types arrive at the same path.
    EXPECT_EQ(other->overridePath(), FileOf("ThingDatabase"));
}
